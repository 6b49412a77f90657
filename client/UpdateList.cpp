/*
 * Turns the text of an update list into an UpdateList value using string work alone. parse splits
 * the text into lines, demands a version number on the first, takes the second as the address and
 * sorts the rest into files or refused by the path before the first blank. Listed lines are stored
 * unchanged, so pathOf and md5Of can take them apart later.
 */
#include "client/UpdateList.h"

#include <sstream>

#include "engine/core/Error.h"

std::vector<std::string> UpdateList::splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // getline strips only '\n', so a list with CRLF endings would otherwise keep a '\r' on
        // each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string UpdateList::trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n' || s.back() == '\t'))
        s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r')) ++b;
    return s.substr(b);
}

std::string UpdateList::pathOf(const std::string& fileLine) {
    // Without a blank, find gives npos and the whole line is the path; a line that starts with a
    // blank has an empty path and ends up in refused.
    return fileLine.substr(0, fileLine.find(' '));
}

std::string UpdateList::md5Of(const std::string& fileLine) {
    const auto blank = fileLine.find(' ');
    return blank == std::string::npos ? std::string() : trim(fileLine.substr(blank + 1));
}

bool UpdateList::isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string_view seg =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        // The empty segment test also catches "a//b" and a trailing slash as in "a/".
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg)
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

UpdateList UpdateList::parse(const std::string& text) {
    const auto lines = splitLines(text);
    UpdateList list;
    list.text = text;
    bool number = false;
    try {
        std::size_t used = 0;
        if (!lines.empty()) {
            list.version = std::stoi(lines[0], &used);
            // stoi stops at the first non-digit, so the lengths must agree: "12 " uses 2 of 2
            // characters and passes, "12a" uses 2 of 3 and fails.
            number = trim(lines[0]).size() == used;
        }
    } catch (const std::exception&) {
    }
    // Empty text, a line without digits and a number too large for int all arrive here, since the
    // exceptions of stoi are swallowed above.
    if (!number) throw engine::Error("the first line is not a version number");
    if (lines.size() > 1) list.checkAddress = trim(lines[1]);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (trim(lines[i]).empty()) continue;
        (isSafeRelativePath(pathOf(lines[i])) ? list.files : list.refused).push_back(lines[i]);
    }
    return list;
}
