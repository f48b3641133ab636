// What the preview window's tests share: a layout of a given number of pages, and fake CUPS
// programs (lp, lpstat, lpoptions) first in PATH that record their arguments.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace reporting::preview_kit {

// One page per record, each with "Лист N".
class PagesLayout : public ui::Form {
public:
    PagesLayout(ui::Component* owner, int pages) : ui::Form(owner, "PagesLayout"), pages_(pages) {
        Rep.BeforePrint = [this](report::Report&, bool&) { shown_ = 0; };
        Rep.OnNeedData = [this](report::Report&, bool& more) {
            more = shown_ < pages_;
            if (more)
                ++shown_;
        };
        Row.SetHeight(900);
        Row.BeforePrint = [this](report::QRBand&, bool&) {
            Text.SetCaption("Лист " + std::to_string(shown_));
        };
        Text.SetBounds(10, 10, 300, 20);
    }
    report::Report Rep{this, "Rep"};
    report::QRBand Row{this, "Row", &Rep, report::BandType::Detail};
    report::QRLabel Text{this, "Text", &Row};

private:
    int pages_;
    int shown_ = 0;
};

// Fake lp, lpstat and lpoptions in a folder put first in PATH while the object lives. lp writes
// each call's arguments (one a line, then "---") to CallsFile(); it fails when the file
// "lp-fails" exists in the folder. lpstat lists the queues "Office" and "Lab" (default Office);
// lpoptions offers two-sided printing on every queue.
class FakeCups {
public:
    explicit FakeCups(const std::string& what) {
        dir_ = std::filesystem::temp_directory_path() /
               ("pelva_cups_" + what + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Script("lp", "#!/bin/sh\n[ -e \"" + (dir_ / "lp-fails").string() +
                         "\" ] && exit 1\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
                         "echo ---; } >> \"" +
                         CallsFile() + "\"\n");
        Script("lpstat", "#!/bin/sh\nif [ \"$1\" = -d ]; then echo 'system default destination: "
                         "Office'; else printf 'Office\\nLab\\n'; fi\n");
        Script("lpoptions", "#!/bin/sh\necho 'Duplex/2-Sided Printing: *None DuplexNoTumble "
                            "DuplexTumble'\n");
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
        for (const char* var : {"LPDEST", "PRINTER"}) {
            if (const char* v = std::getenv(var))
                saved_.emplace_back(var, v);
            ::unsetenv(var);
        }
    }
    ~FakeCups() {
        ::setenv("PATH", oldPath_.c_str(), 1);
        for (const auto& [k, v] : saved_)
            ::setenv(k.c_str(), v.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    std::string CallsFile() const { return (dir_ / "lp-calls.txt").string(); }
    // Each lp call's arguments (without the program), without the file (the last one).
    std::vector<std::vector<std::string>> Calls() const {
        std::vector<std::vector<std::string>> out;
        std::ifstream in(CallsFile());
        std::vector<std::string> call;
        for (std::string line; std::getline(in, line);) {
            if (line == "---") {
                if (!call.empty())
                    call.pop_back();
                out.push_back(call);
                call.clear();
            } else {
                call.push_back(line);
            }
        }
        return out;
    }
    void FailLp(bool fail) {
        const auto flag = dir_ / "lp-fails";
        if (fail)
            std::ofstream(flag.string()) << "1";
        else
            std::filesystem::remove(flag);
    }
    // No queue at all: lpstat knows none.
    void NoQueues() { Script("lpstat", "#!/bin/sh\nexit 1\n"); }

private:
    void Script(const std::string& name, const std::string& text) {
        const auto p = dir_ / name;
        std::ofstream(p.string()) << text;
        ::chmod(p.c_str(), 0755);
    }
    std::filesystem::path dir_;
    std::string oldPath_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

} // namespace reporting::preview_kit
