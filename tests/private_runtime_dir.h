// Points XDG_RUNTIME_DIR at a fresh directory for the life of the object, so
// that a test's named mutexes (the single-instance guard) meet no other
// test's, nor a game the developer is playing meanwhile.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class PrivateRuntimeDir {
  public:
    PrivateRuntimeDir() {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) saved_ = old, hadOld_ = true;
        std::string templ = (std::filesystem::temp_directory_path() / "om2-rt-XXXXXX").string();
        path_ = mkdtemp(templ.data()) ? templ : "";
        setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    }
    ~PrivateRuntimeDir() {
        if (hadOld_)
            setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_, saved_;
    bool hadOld_ = false;
};
