// Points XDG_RUNTIME_DIR (or HOME) at a fresh directory for the life of the
// object, so that a test's named mutexes (the single-instance guard) meet no
// other test's, nor a game the developer is playing meanwhile.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class PrivateEnvDir {
  public:
    explicit PrivateEnvDir(const char* variable) : variable_(variable) {
        if (const char* old = std::getenv(variable)) saved_ = old, hadOld_ = true;
        std::string templ = (std::filesystem::temp_directory_path() / "om2-rt-XXXXXX").string();
        path_ = mkdtemp(templ.data()) ? templ : "";
        setenv(variable, path_.c_str(), 1);
    }
    ~PrivateEnvDir() {
        if (hadOld_)
            setenv(variable_, saved_.c_str(), 1);
        else
            unsetenv(variable_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrivateEnvDir(const PrivateEnvDir&) = delete;
    PrivateEnvDir& operator=(const PrivateEnvDir&) = delete;
    const std::string& Path() const { return path_; }

  private:
    const char* variable_;
    std::string path_, saved_;
    bool hadOld_ = false;
};

class PrivateRuntimeDir : public PrivateEnvDir {
  public:
    PrivateRuntimeDir() : PrivateEnvDir("XDG_RUNTIME_DIR") {}
};

// A home of the test's own (the guard's fallback lives under the home).
class PrivateHomeDir : public PrivateEnvDir {
  public:
    PrivateHomeDir() : PrivateEnvDir("HOME") {}
};
