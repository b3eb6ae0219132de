// The layers' walls as the compiler read them. For every object of the build,
// the dependency file the compiler wrote for it (kept beside the object by the
// Makefile generators, in its log by Ninja) lists every file it read to make
// that object, whatever the spelling that brought each in: quoted or
// angle, relative, through a link, by a macro, with comments, by #include_next,
// by an include path widened or a header forced on the command line, or two
// headers down. Each is resolved to the file it really is (links and ".." undone)
// and must lie in a folder of the object's own layer or of a layer its library
// links; files outside the source tree (Qt, the system) and files the build
// makes are not the walls' business.
//
//   voraxiade_walls TABLE [--target NAME]... [--unread | --drawn]
//
// TABLE is written by the build (Table.cmake, beside this): every target with its
// own folders, the folders of the layers it links, where its compiler ran and
// its objects. With no --target, every target of the default build is checked
// and each must have been built; with --target, those alone (the probes of
// tests/layers). With --unread it checks instead that every header of a layer
// is read by some object of the build: one that none reads escapes the walls.
// With --drawn it checks that each layer links no more and no less than the
// walls drawn for it (tests/CMakeLists.txt) let it see.
//
// Exit status: 0 when every object keeps to its layer, 1 when one does not,
// 2 when the table or an object's record is missing (not everything was checked).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Target {
    std::string name;
    fs::path dir; // where its compiler ran: relative paths of its dependency files start there
    bool built = false;
    bool layer = false;
    std::vector<fs::path> own;  // its own folders
    std::vector<fs::path> sees; // the folders of the layers it links
    bool drawnAtAll = false;
    std::vector<fs::path> drawn; // the folders of the layers its walls, as drawn, let it see
    std::vector<fs::path> objects;
};

struct Table {
    fs::path source;
    fs::path binary;
    std::string generator;
    std::string make; // the build tool, asked for what it knows when it keeps the files itself
    std::vector<Target> targets;
};

fs::path resolved(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : r;
}

bool within(const fs::path& file, const fs::path& folder) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (d->empty()) continue; // a folder written with a trailing slash
        if (f == file.end() || *f != *d) return false;
    }
    return f != file.end();
}

bool readTable(const fs::path& path, Table& table) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string key = line.substr(0, tab), value = line.substr(tab + 1);
        if (key == "drawn" && !table.targets.empty()) table.targets.back().drawnAtAll = true;
        if (value.empty()) continue;
        if (key == "source") table.source = resolved(value);
        else if (key == "binary") table.binary = resolved(value);
        else if (key == "generator") table.generator = value;
        else if (key == "make") table.make = value;
        else if (key == "target") table.targets.emplace_back().name = value;
        else if (table.targets.empty()) continue;
        else if (key == "dir") table.targets.back().dir = value;
        else if (key == "built") table.targets.back().built = value == "1";
        else if (key == "layer") table.targets.back().layer = value == "1";
        else if (key == "own") table.targets.back().own.push_back(resolved(value));
        else if (key == "sees") table.targets.back().sees.push_back(resolved(value));
        else if (key == "drawn") table.targets.back().drawn.push_back(resolved(value));
        else if (key == "object") table.targets.back().objects.push_back(value);
    }
    return !table.source.empty() && !table.binary.empty();
}

// The files a make-style dependency file names, as written: every word that
// is not a rule's target (those end with a colon), with "\ " for a space in a
// name, "$$" for a dollar and a backslash at the end of a line continuing it.
std::vector<std::string> dependencies(std::istream& in) {
    std::vector<std::string> files;
    std::string word;
    bool escaped = false;
    auto end = [&] {
        if (!word.empty() && word.back() != ':') files.push_back(word);
        word.clear();
    };
    for (char c; in.get(c);) {
        if (escaped) {
            escaped = false;
            if (c == '\n' || c == '\r') {
                end();
                continue;
            }
            if (c != ' ' && c != '#' && c != '\\') word += '\\';
            word += c;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '$' && in.peek() == '$') {
            in.get();
            word += '$';
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            end();
        } else {
            word += c;
        }
    }
    end();
    return files;
}

// Ninja reads each dependency file as the compiler writes it, keeps what it
// lists in its log and deletes the file: its log, by object, as `ninja -t deps`
// prints it (paths from the top of the build, where Ninja runs every compiler).
// An object whose entry is stale (built since, its files not recorded) is left
// out, as one not built.
std::map<fs::path, std::vector<std::string>> ninjaLog(const Table& table) {
    std::map<fs::path, std::vector<std::string>> log;
    const std::string command = "'" + table.make + "' -C '" + table.binary.string() + "' -t deps";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return log;
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    pclose(pipe);
    std::istringstream lines(text);
    std::vector<std::string>* current = nullptr;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (line[0] != ' ') {
            const auto colon = line.find(": #deps ");
            current = colon != std::string::npos && line.find("(VALID)") != std::string::npos
                          ? &log[(table.binary / line.substr(0, colon)).lexically_normal()]
                          : nullptr;
        } else if (current) {
            current->push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    return log;
}

std::string shown(const fs::path& p, const fs::path& top) {
    return within(p, top) ? p.lexically_relative(top).generic_string() : p.generic_string();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: voraxiade_walls TABLE [--target NAME]... [--unread | --drawn]\n";
        return 2;
    }
    Table table;
    if (!readTable(argv[1], table)) {
        std::cerr << argv[1] << ": no table of the layers' walls (configure the build again)\n";
        return 2;
    }
    std::set<std::string> chosen;
    bool unread = false, drawn = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--target" && i + 1 < argc) chosen.insert(argv[++i]);
        else if (arg == "--unread") unread = true;
        else if (arg == "--drawn") drawn = true;
        else {
            std::cerr << "unknown argument " << arg << "\n";
            return 2;
        }
    }
    for (const std::string& name : chosen)
        if (std::none_of(table.targets.begin(), table.targets.end(), [&](const Target& t) { return t.name == name; })) {
            std::cerr << "no target " << name << " in " << argv[1] << "\n";
            return 2;
        }

    const fs::path& top = table.source;
    if (drawn) {
        // The links are the walls: one added between layers would let the
        // check above pass what it lets through, so it must be drawn too.
        int faults = 0, layers = 0;
        for (const Target& target : table.targets) {
            if (!target.layer) continue;
            ++layers;
            if (!target.drawnAtAll) {
                ++faults;
                std::cout << target.name << ": a layer whose walls are not drawn (tests/CMakeLists.txt)\n";
                continue;
            }
            const std::set<fs::path> sees(target.sees.begin(), target.sees.end());
            const std::set<fs::path> allowed(target.drawn.begin(), target.drawn.end());
            for (const fs::path& folder : sees)
                if (!allowed.count(folder)) {
                    ++faults;
                    std::cout << target.name << " sees " << shown(folder, top)
                              << " through its links, which its walls as drawn do not let it see\n";
                }
            for (const fs::path& folder : allowed)
                if (!sees.count(folder)) {
                    ++faults;
                    std::cout << target.name << "'s walls as drawn let it see " << shown(folder, top)
                              << ", which it does not link: draw them as they are\n";
                }
        }
        std::cout << layers << " layers' links compared with their walls as drawn, " << faults
                  << (faults == 1 ? " fault" : " faults") << "\n";
        return faults ? 1 : (layers ? 0 : 2);
    }
    const bool ninja = table.generator.find("Ninja") != std::string::npos;
    const auto log = ninja ? ninjaLog(table) : std::map<fs::path, std::vector<std::string>>{};
    std::map<std::string, fs::path> cache; // a path as written, from its folder, to the file it is
    std::set<fs::path> read;                // every file of the source tree some object read
    int objects = 0, faults = 0, missing = 0;
    for (const Target& target : table.targets) {
        if (chosen.empty() ? !target.built : !chosen.count(target.name)) continue;
        for (const fs::path& object : target.objects) {
            // What the compiler read: the dependency file the Makefile
            // generators keep beside the object, or Ninja's log of it.
            std::vector<std::string> files;
            fs::path from = target.dir;
            if (ninja) {
                const auto entry = log.find(object.lexically_normal());
                if (entry != log.end()) files = entry->second;
                from = table.binary;
            } else if (std::ifstream in(fs::path(object).concat(".d")); in) {
                files = dependencies(in);
            }
            if (files.empty()) {
                std::cerr << shown(object, table.binary) << " (" << target.name
                          << "): the build holds no record of the files read to make it; build first"
                             " (cmake --build)\n";
                ++missing;
                continue;
            }
            ++objects;
            std::set<fs::path> reported;
            for (const std::string& written : files) {
                const fs::path absolute = fs::path(written).is_absolute() ? fs::path(written) : from / written;
                auto [it, fresh] = cache.try_emplace(absolute.string());
                if (fresh) it->second = resolved(absolute);
                const fs::path& file = it->second;
                if (std::error_code ec; !fs::exists(file, ec)) {
                    // Gone since the build, or a path Ninja's log made up by
                    // taking ".." away after a link ("toolkit/../core/Story.h"
                    // kept as "core/Story.h" under the toolkit's root): either
                    // way what was read is not known.
                    ++faults;
                    std::cout << shown(object, table.binary) << ": " << target.name << " read " << written
                              << ", which is not there: build again; with Ninja, a path through a link"
                                 " whose \"..\" its log took away\n";
                    continue;
                }
                if (!within(file, top) || within(file, table.binary)) continue; // Qt, the system, made by the build
                read.insert(file);
                if (unread) continue;
                const auto inside = [&](const fs::path& folder) { return within(file, folder); };
                if (std::any_of(target.own.begin(), target.own.end(), inside) ||
                    std::any_of(target.sees.begin(), target.sees.end(), inside))
                    continue;
                if (!reported.insert(file).second) continue;
                ++faults;
                std::cout << shown(object, table.binary) << ": " << target.name << " reads "
                          << shown(file, top);
                if (fs::path(written).lexically_normal() != file) std::cout << " (written " << written << ")";
                std::cout << ", outside its own folders (";
                for (std::size_t k = 0; k < target.own.size(); ++k)
                    std::cout << (k ? " " : "") << shown(target.own[k], top);
                std::cout << ") and those of the layers it links (";
                for (std::size_t k = 0; k < target.sees.size(); ++k)
                    std::cout << (k ? " " : "") << shown(target.sees[k], top);
                std::cout << (target.sees.empty() ? "none)\n" : ")\n");
            }
        }
    }
    if (unread && chosen.empty()) {
        // A header of a layer that no object reads is outside the check: it
        // would cross a wall unseen the day something includes it.
        for (const Target& target : table.targets) {
            if (!target.layer) continue;
            static const std::set<std::string> headers = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp"};
            for (const fs::path& folder : target.own) {
                std::error_code ec;
                for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                    const fs::path file = resolved(it->path());
                    if (it->is_regular_file() && headers.count(file.extension().string()) && !read.count(file)) {
                        ++faults;
                        std::cout << shown(file, top) << ": no object of the build reads this header of "
                                  << target.name << ", so the walls are not checked on it: include it"
                                     " where it is used, or take it away\n";
                    }
                }
                if (ec) {
                    ++faults;
                    std::cout << shown(folder, top) << ": a folder of " << target.name << " that cannot be read\n";
                }
            }
        }
    }
    if (missing) return 2;
    if (objects == 0) {
        std::cerr << "no object to check\n";
        return 2;
    }
    std::cout << objects << " objects' dependency files read, " << faults << (faults == 1 ? " fault" : " faults")
              << "\n";
    return faults ? 1 : 0;
}
