// wsprintfA: printf-style formatting in which 'l' and 'h' mean 32-bit and
// 16-bit arguments (as in Win32), so a DWORD is printed with %lu.
#include "w32/kernel.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace w32 {
namespace {

constexpr std::size_t kMaxOutput = 1024;

struct Spec {
    std::string head; // "%" flags width precision, as snprintf takes them
    char size = 0;    // 'h' or 0
    char conversion = 0;
};

// Reads one conversion after its '%'; returns the position after it.
const char* ParseSpec(const char* f, Spec& spec) {
    spec.head = "%";
    while (*f && std::strchr("-+ 0#", *f))
        spec.head += *f++;
    while (*f >= '0' && *f <= '9')
        spec.head += *f++;
    if (*f == '.') {
        spec.head += *f++;
        while (*f >= '0' && *f <= '9')
            spec.head += *f++;
    }
    while (*f == 'l' || *f == 'h')
        spec.size = *f++ == 'h' ? 'h' : spec.size;
    spec.conversion = *f ? *f++ : 0;
    return f;
}

void AppendFormatted(std::string& out, const Spec& spec, std::va_list& args) {
    char piece[kMaxOutput + 1];
    std::string fmt = spec.head + spec.conversion;
    int n = 0;
    switch (spec.conversion) {
    case 'd':
    case 'i': {
        int v = va_arg(args, int);
        if (spec.size == 'h') v = short(v);
        n = std::snprintf(piece, sizeof piece, fmt.c_str(), v);
        break;
    }
    case 'u':
    case 'x':
    case 'X': {
        unsigned v = va_arg(args, unsigned);
        if (spec.size == 'h') v = static_cast<unsigned short>(v);
        n = std::snprintf(piece, sizeof piece, fmt.c_str(), v);
        break;
    }
    case 'c':
        n = std::snprintf(piece, sizeof piece, fmt.c_str(), va_arg(args, int));
        break;
    case 's': {
        const char* s = va_arg(args, const char*);
        n = std::snprintf(piece, sizeof piece, fmt.c_str(), s ? s : "(null)");
        break;
    }
    default: // "%%" and anything unknown: the character itself
        if (spec.conversion) out += spec.conversion;
        return;
    }
    if (n > 0) out.append(piece, std::min<std::size_t>(std::size_t(n), kMaxOutput));
}

} // namespace

int wvsprintfA(LPSTR out, LPCSTR format, std::va_list args) {
    std::string text;
    std::va_list ap;
    va_copy(ap, args);
    for (const char* f = format; *f && text.size() < kMaxOutput;) {
        if (*f != '%') {
            text += *f++;
            continue;
        }
        Spec spec;
        f = ParseSpec(f + 1, spec);
        AppendFormatted(text, spec, ap);
    }
    va_end(ap);
    if (text.size() > kMaxOutput) text.resize(kMaxOutput);
    std::memcpy(out, text.c_str(), text.size() + 1);
    return int(text.size());
}

int wsprintfA(LPSTR out, LPCSTR format, ...) {
    std::va_list args;
    va_start(args, format);
    int n = wvsprintfA(out, format, args);
    va_end(args);
    return n;
}

} // namespace w32
