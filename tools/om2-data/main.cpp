// om2-data: compiles the game's content (content/*.tsv) into the data files
// the game reads, or prints a data file back as text.
//
//   om2-data --content DIR --out DIR [--names-header FILE] [--item-report FILE]
//            [--quest-report FILE]
//   om2-data --dump FILE [--items ITEMS.DTA]
#include "tools/om2-data/compiler.h"
#include "tools/om2-data/dump.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

int Usage() {
    std::fputs(
        "usage: om2-data --content DIR --out DIR [--names-header FILE] [--item-report FILE]\n"
        "                [--quest-report FILE]\n"
        "       om2-data --dump FILE [--items ITEMS.DTA]\n",
        stderr);
    // Exit code 2 marks a wrong command line, 1 a run that failed.
    return 2;
}

// The caller has to make sure that --content and --out are present, as at() throws without them.
int Compile(const std::map<std::string, std::string>& opt) {
    content::Diagnostics diag;
    content::CompiledContent out = content::CompileContent(opt.at("--content"), diag);
    for (const std::string& m : diag.Messages())
        std::fprintf(stderr, "%s\n", m.c_str());
    // Tested before WriteContent, so that a single error anywhere keeps the data files from being
    // written.
    if (diag.Failed()) {
        std::fprintf(stderr, "om2-data: %zu error(s); no file was written\n",
                     diag.Messages().size());
        return 1;
    }
    for (const std::string& n : out.notes)
        std::fprintf(stderr, "om2-data: note: %s\n", n.c_str());
    std::string error;
    auto header = opt.find("--names-header");
    if (!content::WriteContent(out, opt.at("--out"), header == opt.end() ? "" : header->second,
                               error)) {
        std::fprintf(stderr, "om2-data: %s\n", error.c_str());
        return 1;
    }
    // The reports come after the data files, so a failed WriteContent leaves no new report.
    if (auto report = opt.find("--item-report"); report != opt.end())
        std::ofstream(report->second, std::ios::binary) << out.itemReport;
    if (auto report = opt.find("--quest-report"); report != opt.end())
        std::ofstream(report->second, std::ios::binary) << out.questReport;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    // Arguments are taken in pairs, a later value replacing an earlier one for the same option.
    // Unknown options are stored but have no effect.
    for (int i = 1; i + 1 < argc; i += 2)
        opt[argv[i]] = argv[i + 1];
    // With the program name in front, complete pairs make argc odd; an even count means the last
    // option lacks its value.
    if (argc % 2 == 0) return Usage();
    // A dump wins over compiling: with --dump present, --content and --out are not looked at.
    if (opt.count("--dump")) {
        std::string text, error;
        if (!content::DumpFile(opt["--dump"], opt.count("--items") ? opt["--items"] : "", text,
                               error)) {
            std::fprintf(stderr, "om2-data: %s\n", error.c_str());
            return 1;
        }
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (!opt.count("--content") || !opt.count("--out")) return Usage();
    return Compile(opt);
}
