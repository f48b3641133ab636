// pelva-update-sign: makes the key pair of update packages and signs a package. "keygen KEYFILE"
// writes the secret key (hex, readable by the owner only) and prints the public key that the
// workstations' setting UpdatePublicKey takes; "sign KEYFILE NewVer.zip" writes NewVer.zip.sig.
#include <sodium.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Makes an Ed25519 key pair or signs a package with the secret key, using libsodium. Keygen stores
// the secret key as hex through ToHex; Sign reads that file back, decodes it and writes the
// signature beside the package. main starts the library before either runs and turns the outcome
// into the exit code: 0 done, 1 failed, 2 wrong arguments.
std::string ToHex(const unsigned char* p, std::size_t n) {
    // sodium_bin2hex also writes an ending zero, so the buffer has one character more, cut off
    // again below.
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), p, n);
    out.resize(n * 2);
    return out;
}

bool ReadFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // An empty file is read successfully and gives empty content.
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int Usage() {
    std::cerr << "usage: pelva-update-sign keygen KEYFILE\n"
                 "       pelva-update-sign sign KEYFILE NewVer.zip\n";
    return 2;
}

int Keygen(const std::string& keyFile) {
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    // The mask must be set before the file is created: a new key file then gets no rights for
    // group or others. The old mask is put back right after.
    const mode_t old = ::umask(077);
    std::ofstream out(keyFile, std::ios::binary | std::ios::trunc);
    ::umask(old);
    if (!out || !(out << ToHex(sk, sizeof sk) << "\n")) {
        std::cerr << "cannot write " << keyFile << "\n";
        return 1;
    }
    sodium_memzero(sk, sizeof sk);
    std::cout << ToHex(pk, sizeof pk) << "\n";
    return 0;
}

int Sign(const std::string& keyFile, const std::string& package) {
    std::string hex, content;
    if (!ReadFile(keyFile, hex) || !ReadFile(package, content)) {
        std::cerr << "cannot read " << keyFile << " or " << package << "\n";
        return 1;
    }
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    std::size_t len = 0;
    // The ignored characters let the line end written by Keygen pass. A shorter hex text would
    // decode without error, so the length is checked too: 128 digits must give 64 bytes.
    if (sodium_hex2bin(sk, sizeof sk, hex.data(), hex.size(), " \r\n", &len, nullptr) != 0 ||
        len != sizeof sk) {
        std::cerr << "not a secret key: " << keyFile << "\n";
        return 1;
    }
    unsigned char sig[crypto_sign_BYTES];
    // The signature covers the whole zip, so any later change to the package needs a new signing.
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(content.data()),
                         content.size(), sk);
    sodium_memzero(sk, sizeof sk);
    std::ofstream out(package + ".sig", std::ios::binary | std::ios::trunc);
    if (!out || !out.write(reinterpret_cast<const char*>(sig), sizeof sig)) {
        std::cerr << "cannot write " << package << ".sig\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (sodium_init() < 0)
        return 1;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "keygen")
        return Keygen(args[1]);
    if (args.size() == 3 && args[0] == "sign")
        return Sign(args[1], args[2]);
    return Usage();
}
