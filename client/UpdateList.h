#pragma once
#include <string>
#include <string_view>
#include <vector>

// The launcher's update list "update.txt": a version number, the asset-check address, then one line
// per file, "path md5". Read without any I/O so that damaged downloads can be tested on their own.
struct UpdateList {
    int version = 0;
    std::string checkAddress;
    std::vector<std::string> files;    // "path md5", as listed
    std::vector<std::string> refused;  // lines whose path could leave the asset folder, left out of files
    std::string text;

    // Throws engine::Error when the first line is not a number. Blank lines are dropped, and so is a
    // line whose path could leave the asset folder (kept in refused).
    static UpdateList parse(const std::string& text);

    static std::vector<std::string> splitLines(const std::string& text);
    static std::string trim(std::string s);
    static std::string pathOf(const std::string& fileLine);
    static std::string md5Of(const std::string& fileLine);
    // A path below a folder: not empty, not absolute, no empty, "." or ".." segment, no backslash
    // and no control character.
    static bool isSafeRelativePath(std::string_view path);
};
