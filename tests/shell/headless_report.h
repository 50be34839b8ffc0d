// For the tests that run vantor-headless with --report: the key=value pairs of its last line.
#pragma once
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

// The pairs of one report line ("frames=1500 scene=stage …").
inline std::map<std::string, std::string> headlessReportFields(const std::string& line) {
    std::map<std::string, std::string> report;
    std::istringstream fields(line);
    for (std::string field; fields >> field;) {
        const size_t eq = field.find('=');
        if (eq != std::string::npos) report[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return report;
}

// Reads a run's output to its end, closes the pipe and gives the pairs of its last line; none
// for a run that could not be started (a null pipe).
inline std::map<std::string, std::string> headlessReportOf(FILE* pipe) {
    if (pipe == nullptr) return {};
    std::string last;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        last = buffer;
    pclose(pipe);
    return headlessReportFields(last);
}
