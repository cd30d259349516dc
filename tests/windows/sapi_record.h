#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "window_session.h"

namespace e2e {

// Wine 8 has SAPI's voice object but no speech; what the tests can see of the
// game's speech under Wine is Wine's own record of the calls made to its SAPI,
// which it writes on the program's standard error among the game's lines.

// The command, with Wine recording the calls made to its SAPI in place of the
// prefix's silence.
GameCommand recordingSapi(GameCommand command);

// What the game itself wrote on standard error, in Windows' line ends, and
// Wine's lines, apart. freeglut's warning that it could not learn the
// screen's size, which it gives at every start under Wine, is left out.
struct ErrorOutput {
    std::string game;
    std::vector<std::string> wine;
};
ErrorOutput splitErrors(const std::string& errors);

// How many of SAPI's voice objects (CLSID_SpVoice) Wine's sapi.dll was asked
// to make.
size_t voiceObjectsAsked(const std::vector<std::string>& wine);

// A call of one of the SAPI methods that Wine 8 leaves unimplemented and
// records ("fixme:sapi:spvoice_Speak (0000000000341C58, 0000000000000000,
// 0x3, ..."): the object, the pointer to the text if the method takes one
// (zero for none), and the value that follows.
struct SapiCall {
    std::string object;
    std::string text;
    std::string value;
};
std::vector<SapiCall> callsOf(const std::vector<std::string>& wine, const std::string& method);

}  // namespace e2e
