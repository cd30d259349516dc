/*
 * Splits what the game under Wine wrote on standard error into the game's own lines and Wine's
 * debugging lines, then reads Wine's SAPI trace lines for voice requests, method calls and voice
 * token names. The readers that take a vector of Wine lines expect the `wine` part that
 * splitErrors returns. Those lines exist only if the command first went through recordingSapi.
 */
#include "sapi_record.h"

#include <regex>
#include <sstream>

namespace e2e {

namespace {

// Wine's debugging lines start with the thread's number and the class:
// "0024:fixme:sapi:...".
const std::regex WINE_LINE("^[0-9a-f]{4}:(trace|fixme|err|warn):.*");
// "freeglut (Z:\\...\\vida-do-lumo.exe): fgPlatformInitialize: CreateDC failed,
// Screen size info may be incorrect", and its second line.
const std::regex FREEGLUT_WARNING(R"(freeglut \(.*\): fgPlatformInitialize: CreateDC failed, .*|)"
                                  R"(This is quite likely caused by a bad '-display' parameter)");
// SAPI's voice class, as Wine's sapi.dll is asked for it.
const std::string VOICE_CLASS_ASKED =
    "trace:sapi:DllGetClassObject ({96749377-3391-11d2-9ee3-00c04f797396} ";

}  // namespace

GameCommand recordingSapi(GameCommand command) {
    for (std::string& variable : command.extraEnv) {
        // A prefix test: only an existing WINEDEBUG entry is replaced, and none is added when the
        // command has none.
        if (variable.rfind("WINEDEBUG=", 0) == 0) {
            variable = "WINEDEBUG=-all,+sapi";
        }
    }
    return command;
}

ErrorOutput splitErrors(const std::string& errors) {
    ErrorOutput parts;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        // The program's lines end in a carriage return, Wine's do not.
        const std::string text = line.substr(0, line.find_last_not_of('\r') + 1);
        if (std::regex_match(text, WINE_LINE)) {
            parts.wine.push_back(text);
        } else if (std::regex_match(text, FREEGLUT_WARNING)) {
            continue;
        } else {
            // Keeps the untrimmed line, so the game's part keeps its Windows line ends.
            parts.game += line + "\n";
        }
    }
    return parts;
}

size_t voiceObjectsAsked(const std::vector<std::string>& wine) {
    size_t count = 0;
    for (const std::string& line : wine) {
        // The comparison adds 0 or 1 per line.
        count += line.find(VOICE_CLASS_ASKED) != std::string::npos;
    }
    return count;
}

std::vector<SapiCall> callsOf(const std::vector<std::string>& wine, const std::string& method) {
    const std::regex call(".*:(fixme|trace):sapi:spvoice_" + method +
                          R"( \((\w+), (?:(\w+), )?(\w+)[,)].*)");
    std::vector<SapiCall> calls;
    std::smatch found;
    for (const std::string& line : wine) {
        if (std::regex_match(line, found, call)) {
            // Group 3 matches nothing when the method takes no text, so `text` is then empty.
            calls.push_back({found[2], found[3], found[4], found[1] == "trace"});
        }
    }
    return calls;
}

std::string voiceTokenAt(const std::vector<std::string>& wine, const std::string& address) {
    const std::regex setId(".*:trace:sapi:token_SetId \\(" + address +
                           R"re(\)->\(\(null\) L".*\\\\Tokens\\\\(.*)" \d+\))re");
    std::string name;
    std::smatch found;
    for (const std::string& line : wine) {
        if (std::regex_match(line, found, setId)) {
            // Later matches overwrite earlier ones, so the last SetId for the address wins.
            name = found[1];
        }
    }
    return name;
}

std::string withoutErrorNumbers(const std::string& lines) {
    static const std::regex NUMBER("\\(HRESULT 0x[0-9A-F]{8}\\)");
    return std::regex_replace(lines, NUMBER, "(HRESULT 0x…)");
}

}  // namespace e2e
