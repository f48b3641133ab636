#!/usr/bin/env bash
# Installs the Debian packages the project needs (only what is missing) and configures the build.
# Idempotent: safe to run before every build.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config python3 clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev zlib1g-dev libzip-dev libjpeg-dev
  qt6-base-dev qt6-translations-l10n
  libgrpc++-dev protobuf-compiler-grpc libprotobuf-dev protobuf-compiler
  libcairo2-dev libpango1.0-dev libxlsxwriter-dev fonts-dejavu-core poppler-utils
  libpugixml-dev libcurl4-openssl-dev libfreexl-dev libsodium-dev libssl-dev unixodbc-dev
  xvfb xauth zbar-tools faketime nodejs
  python3-aiosmtpd python3-pyftpdlib python3-openssl openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The copy detector of scripts/check-copies.py, pinned, in build/tools/ (npm comes with nodejs).
JSCPD_VERSION=5.3.2
if [ "$(build/tools/node_modules/.bin/jscpd --version 2>/dev/null)" != "jscpd $JSCPD_VERSION" ]; then
  mkdir -p build/tools
  npm install --prefix build/tools --save-exact --no-audit --no-fund --loglevel=error \
    "jscpd@$JSCPD_VERSION"
fi

preset="${1:-default}"
if [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset"
fi
