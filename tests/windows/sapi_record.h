#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "window_session.h"

namespace e2e {

// Wine has SAPI's voice object but no speech (Wine 8 leaves Speak
// unimplemented, Wine 10 finds no engine to speak with); what the tests can
// see of the game's speech under Wine is Wine's own record of the calls made
// to its SAPI, which it writes on the program's standard error among the
// game's lines.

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

// A call of one of the voice's SAPI methods, as Wine records it, whether it
// leaves the method unimplemented or not ("fixme:sapi:spvoice_Speak
// (0000000000341C58, 0000000000000000, 0x3, ..." in Wine 8, "trace:..." in
// Wine 10): the object, the pointer to the text if the method takes one
// (zero for none), and the value that follows. `implemented` is false for a
// stub.
struct SapiCall {
    std::string object;
    std::string text;
    std::string value;
    bool implemented;
};
std::vector<SapiCall> callsOf(const std::vector<std::string>& wine, const std::string& method);

// The name of the voice whose token Wine's SAPI last gave the address, by the
// token's id ("...\\Voices\\Tokens\\Voz do Brasil"), where Wine records it
// (Wine 10); empty if it does not.
std::string voiceTokenAt(const std::vector<std::string>& wine, const std::string& address);

// The game's line with the numbers of the system's errors left out, which
// differ from one Wine to the next: "(HRESULT 0x80004001)" reads
// "(HRESULT 0x…)".
std::string withoutErrorNumbers(const std::string& lines);

}  // namespace e2e
