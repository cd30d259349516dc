// Windows: SAPI 5's voice object (ISpVoice), the speech every Windows has.
//
// How the game's rules of speech map onto SAPI. Speak with SPF_ASYNC queues a
// sentence on its voice object and returns at once. SPF_PURGEBEFORESPEAK (or
// Speak(NULL, SPF_ASYNC | SPF_PURGEBEFORESPEAK)) stops what that object is
// saying and drops all it still holds: on a single object it would drop the
// queued events with the read-out. So the read-outs have an object of their
// own, purged before each sentence, while the events' object is never purged
// and says every sentence in its order. Two objects share the sound card in
// turns by priority: the events' is asked for SPVPRI_ALERT, under which SAPI
// holds a normal voice back while an alert speaks, and stops it at a word's
// end if it is speaking when an alert comes; so a read-out never talks over an
// event, even in the moment between asking for a purge and the sound stopping.
// The purge alone keeps the rules (normal voices also take turns, and the
// rules cancel the read-out before anything new is said), so a system that
// refuses the priority still gets speech.
//
// The sentences are plain text, never SAPI's XML, whatever they begin with.
#include <windows.h>
// After windows.h, which they build on.
#include <sapi.h>
#include <sphelper.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>
#include <utility>

#include "voice.h"

namespace {

template <typename T>
struct Releaser {
    void operator()(T* object) const { object->Release(); }
};
// A COM object held by one owner, released with it.
template <typename T>
using ComPtr = std::unique_ptr<T, Releaser<T>>;

std::string hex(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

std::string failed(const std::string& what, HRESULT result) {
    return what + " (HRESULT " + hex(result) + ")";
}

std::wstring utf16(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) {
        return {};
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

// A string SAPI allocated for its caller.
std::wstring takeString(wchar_t* text) {
    std::wstring kept = text != nullptr ? text : L"";
    CoTaskMemFree(text);
    return kept;
}

// COM for this thread, the game's only one, for as long as the voice lives.
class ComApartment {
public:
    HRESULT enter() {
        const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // Already entered in the other model: COM works all the same, and is
        // not ours to leave.
        if (result == RPC_E_CHANGED_MODE) {
            return S_OK;
        }
        entered_ = SUCCEEDED(result);
        return result;
    }
    ~ComApartment() {
        if (entered_) {
            CoUninitialize();
        }
    }

private:
    bool entered_ = false;
};

// Whether a voice says it speaks the language, by its Language attribute:
// hexadecimal language codes, separated by semicolons ("816", "409;816").
// Checked here as well as asked of the enumeration, since not every SAPI
// filters by it (Wine's lists every voice).
bool speaks(ISpObjectToken& voice, unsigned long language) {
    ISpDataKey* attributes = nullptr;
    if (FAILED(voice.OpenKey(SPTOKENKEY_ATTRIBUTES, &attributes))) {
        return false;
    }
    wchar_t* value = nullptr;
    const HRESULT read = attributes->GetStringValue(L"Language", &value);
    attributes->Release();
    if (FAILED(read)) {
        return false;
    }
    const std::wstring codes = takeString(value);
    for (const wchar_t* code = codes.c_str(); *code != L'\0';) {
        wchar_t* end = nullptr;
        if (std::wcstoul(code, &end, 16) == language && end != code) {
            return true;
        }
        code = end != code ? end : code + 1;
        while (*code == L';' || *code == L' ') {
            ++code;
        }
    }
    return false;
}

// The first installed voice of Portugal's Portuguese, or else of Brazil's.
ComPtr<ISpObjectToken> portugueseVoice() {
    for (const auto& [attribute, language] :
         {std::pair{L"Language=816", 0x816ul}, std::pair{L"Language=416", 0x416ul}}) {
        IEnumSpObjectTokens* found = nullptr;
        if (FAILED(SpEnumTokens(SPCAT_VOICES, attribute, nullptr, &found))) {
            continue;
        }
        const ComPtr<IEnumSpObjectTokens> voices(found);
        ISpObjectToken* voice = nullptr;
        while (voices->Next(1, &voice, nullptr) == S_OK) {
            ComPtr<ISpObjectToken> candidate(voice);
            if (speaks(*candidate, language)) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// A voice's name as the system shows it (its token's description), else its
// token's id.
std::string nameOf(ISpObjectToken& voice) {
    wchar_t* text = nullptr;
    if (SUCCEEDED(voice.GetStringValue(nullptr, &text)) && text != nullptr) {
        return utf8(takeString(text).c_str());
    }
    if (SUCCEEDED(voice.GetId(&text)) && text != nullptr) {
        return utf8(takeString(text).c_str());
    }
    return "?";
}

class SapiVoice : public Voice {
public:
    SapiVoice(std::unique_ptr<ComApartment> com, ComPtr<ISpVoice> events, ComPtr<ISpVoice> readouts)
        : com_(std::move(com)), events_(std::move(events)), readouts_(std::move(readouts)) {}

    std::string speak(const std::string& sentence, Utterance kind) override {
        const std::wstring text = utf16(sentence);
        const bool readout = kind == Utterance::Readout;
        DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML;
        if (readout) {
            flags |= SPF_PURGEBEFORESPEAK;
        }
        const HRESULT result = (readout ? readouts_ : events_)->Speak(text.c_str(), flags, nullptr);
        if (FAILED(result)) {
            return failed("a voz do Windows não disse a frase", result);
        }
        return "";
    }

    void cancelReadout() override {
        // A purge that fails leaves the read-out to be cut by SAPI's turns;
        // the sentence that follows tells of a voice that no longer speaks.
        readouts_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
    }

private:
    // Declared first, so that COM is left only once the voices are released.
    std::unique_ptr<ComApartment> com_;
    ComPtr<ISpVoice> events_;
    ComPtr<ISpVoice> readouts_;
};

ComPtr<ISpVoice> newVoiceObject(HRESULT& result) {
    ISpVoice* voice = nullptr;
    result = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                              reinterpret_cast<void**>(&voice));
    return ComPtr<ISpVoice>(SUCCEEDED(result) ? voice : nullptr);
}

}  // namespace

std::unique_ptr<Voice> openVoice(std::string& note) {
    auto com = std::make_unique<ComApartment>();
    if (const HRESULT result = com->enter(); FAILED(result)) {
        note = failed("o COM do Windows não arrancou", result);
        return nullptr;
    }
    HRESULT result = S_OK;
    ComPtr<ISpVoice> events = newVoiceObject(result);
    ComPtr<ISpVoice> readouts = events ? newVoiceObject(result) : nullptr;
    if (!readouts) {
        note = failed("a voz do Windows (SAPI) não se deixou criar", result);
        return nullptr;
    }
    // Refused only where SAPI is incomplete; the purge keeps the rules.
    events->SetPriority(SPVPRI_ALERT);

    const ComPtr<ISpObjectToken> portuguese = portugueseVoice();
    if (!portuguese) {
        note = "sem voz portuguesa instalada; fala a voz de origem do Windows";
    } else {
        result = events->SetVoice(portuguese.get());
        if (SUCCEEDED(result)) {
            result = readouts->SetVoice(portuguese.get());
        }
        if (FAILED(result)) {
            // Both voices alike, whichever took it.
            events->SetVoice(nullptr);
            readouts->SetVoice(nullptr);
            note = failed("a voz portuguesa \"" + nameOf(*portuguese) + "\" não pôde ser escolhida",
                          result) +
                   "; fala a voz de origem do Windows";
        }
    }
    return std::make_unique<SapiVoice>(std::move(com), std::move(events), std::move(readouts));
}
