// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// A SAPI of the tests' own, for the Windows program under Wine, whose SAPI has voices of its own
// to list but reads nothing. Put in the place of the prefix's sapi.dll, it is what the program's
// voice object and category of voices are made from: one French voice (or, with
// ALGEBRINO_SAPI_VOICES=english, one English voice only), and it writes down in the file
// ALGEBRINO_SAPI_RECORD each thing the program asks of them, a line each, in UTF-8:
//   voices QUERY      the voices asked for, by their attributes ("Language=40C")
//   voice ID          the voice chosen
//   speak FLAGS TEXT  a text handed to the voice, with SAPI's flags (SPF_*) in hexadecimal
// This is where a real SAPI's engine would take over: what the program gives SAPI, exactly.

#include <windows.h>
// (after windows.h)
#include <sapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Stands in for SAPI's voice and voice category with COM objects that write down what they are
// asked. Control enters at DllGetClassObject, which makes a Factory, and the factory makes a
// Category or a Voice. The category hands out at most one Token through a Tokens enumerator, and
// the voice asks the token it is given for its identifier. Object counts the references of them
// all: a new object belongs to the code that made it, which must release that reference or pass it
// on. Record keeps no state between calls, so the file's lines follow the order of the calls.
void Record(const std::wstring& line)
{
    // Without the variable nothing is written, and the objects answer their callers just the same.
    const char* file = std::getenv("ALGEBRINO_SAPI_RECORD");
    if (!file)
        return;
    // This first call only measures. "é" is one wide character but two bytes in UTF-8, so
    // line.size() would be too small. Passing the length explicitly keeps the terminating null out
    // of the count.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), utf8.data(), size, nullptr, nullptr);
    // Appending keeps the earlier lines, and binary mode keeps "\n" from becoming "\r\n" on
    // Windows. Closing the file after each line lets a reader see it while the program still runs.
    if (FILE* f = std::fopen(file, "ab")) {
        std::fprintf(f, "%s\n", utf8.c_str());
        std::fclose(f);
    }
}

// Only the exact value "english" counts; with any other value, or none, the voice is the French
// one.
bool OnlyEnglish()
{
    const char* voices = std::getenv("ALGEBRINO_SAPI_VOICES");
    return voices && std::string(voices) == "english";
}

// Copies a text into memory that the receiver frees with CoTaskMemFree, as COM asks of strings
// handed across an interface; Voice::SetVoice does so. Returns null when memory runs out, which
// Token::GetId turns into E_OUTOFMEMORY.
LPWSTR CoString(const wchar_t* text)
{
    // The count includes the terminating null: a text of 3 characters takes 4 wide characters, 8
    // bytes on Windows.
    const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (copy)
        std::memcpy(copy, text, bytes);
    return copy;
}

// Reference counting and QueryInterface for an object of one interface chain.
template <typename Interface, typename... Bases> class Object : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        // Bases names the interfaces between IUnknown and Interface. They form a single chain of
        // inheritance, so the one pointer serves for each of them. With no Bases, as in Tokens and
        // Factory, the fold is simply false.
        if (riid == IID_IUnknown || riid == __uuidof(Interface) || ((riid == __uuidof(Bases)) || ...)) {
            *object = static_cast<Interface*>(this);
            // The pointer handed out carries a reference of its own, which the caller must
            // release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because count_ no longer exists once the object has deleted
        // itself.
        const ULONG left = --count_;
        if (left == 0)
            delete this;
        return left;
    }
    // Virtual because Release deletes through this template: Token's strings and the reference
    // held by Tokens must go with the object.
    virtual ~Object() = default;

private:
    // Starts at 1, the reference of whoever called new. Starting at 0 would make the first Release
    // wrap around instead of deleting.
    ULONG count_ = 1;
};

// The interfaces' methods are pure virtual, so a class can be made only if each has a body. These
// answer E_NOTIMPL and record nothing. The commas of a signature stand inside its parentheses, so
// the macro still receives one argument.
#define UNUSED_METHOD(signature)                                                                                       \
    HRESULT STDMETHODCALLTYPE signature override                                                                       \
    {                                                                                                                  \
        return E_NOTIMPL;                                                                                              \
    }
// The methods of ISpDataKey, which Token and Category both inherit through their own interface.
#define DATA_KEY_UNUSED                                                                                                \
    UNUSED_METHOD(SetData(LPCWSTR, ULONG, const BYTE*))                                                                \
    UNUSED_METHOD(GetData(LPCWSTR, ULONG*, BYTE*))                                                                     \
    UNUSED_METHOD(SetStringValue(LPCWSTR, LPCWSTR))                                                                    \
    UNUSED_METHOD(GetStringValue(LPCWSTR, LPWSTR*))                                                                    \
    UNUSED_METHOD(SetDWORD(LPCWSTR, DWORD))                                                                            \
    UNUSED_METHOD(GetDWORD(LPCWSTR, DWORD*))                                                                           \
    UNUSED_METHOD(OpenKey(LPCWSTR, ISpDataKey**))                                                                      \
    UNUSED_METHOD(CreateKey(LPCWSTR, ISpDataKey**))                                                                    \
    UNUSED_METHOD(DeleteKey(LPCWSTR))                                                                                  \
    UNUSED_METHOD(DeleteValue(LPCWSTR))                                                                                \
    UNUSED_METHOD(EnumKeys(ULONG, LPWSTR*))                                                                            \
    UNUSED_METHOD(EnumValues(ULONG, LPWSTR*))

// The one voice: its identifier, and the language it speaks (a SAPI language number).
class Token final : public Object<ISpObjectToken, ISpDataKey> {
public:
    Token(const wchar_t* id, const wchar_t* language) : id_(id), language_(language) {}
    DATA_KEY_UNUSED
    UNUSED_METHOD(SetId(LPCWSTR, LPCWSTR, WINBOOL))
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* id) override
    {
        *id = CoString(id_.c_str());
        return *id ? S_OK : E_OUTOFMEMORY;
    }
    UNUSED_METHOD(GetCategory(ISpObjectTokenCategory**))
    UNUSED_METHOD(CreateInstance(IUnknown*, DWORD, REFIID, void**))
    UNUSED_METHOD(GetStorageFileName(REFCLSID, LPCWSTR, LPCWSTR, ULONG, LPWSTR*))
    UNUSED_METHOD(RemoveStorageFileName(REFCLSID, LPCWSTR, WINBOOL))
    UNUSED_METHOD(Remove(const CLSID*))
    UNUSED_METHOD(IsUISupported(LPCWSTR, void*, ULONG, IUnknown*, WINBOOL*))
    UNUSED_METHOD(DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG, IUnknown*))
    HRESULT STDMETHODCALLTYPE MatchesAttributes(LPCWSTR attributes, WINBOOL* matches) override
    {
        *matches = Matches(attributes);
        return S_OK;
    }
    // "Language=40C" asks for this voice's language; no attribute asks for any voice.
    bool Matches(LPCWSTR attributes) const
    {
        // Skips the nine characters of "Language=" and compares all the rest, case included: "40C"
        // matches the French voice, "409" does not. A null or an empty text matches before any
        // comparison.
        return !attributes || !*attributes ||
               (std::wcsncmp(attributes, L"Language=", 9) == 0 && language_.compare(attributes + 9) == 0);
    }

private:
    std::wstring id_;
    std::wstring language_;
};

// An enumerator over one voice or none. It takes over its maker's reference to the token without
// adding one, and releases it in the destructor; a null token makes an empty list.
class Tokens final : public Object<IEnumSpObjectTokens> {
public:
    explicit Tokens(Token* token) : token_(token) {}
    ~Tokens() override
    {
        if (token_)
            token_->Release();
    }
    HRESULT STDMETHODCALLTYPE Next(ULONG count, ISpObjectToken** tokens, ULONG* fetched) override
    {
        ULONG given = 0;
        if (count > 0 && token_ && !taken_) {
            // This reference is the caller's; the enumerator keeps its own, so the token can be
            // given again after Reset.
            token_->AddRef();
            tokens[0] = token_;
            given = 1;
            taken_ = true;
        }
        if (fetched)
            *fetched = given;
        // S_OK means that the whole request was met. Asking for 2 gives one token and S_FALSE;
        // asking for 1 gives S_OK the first time, then S_FALSE with 0 fetched.
        return given == count ? S_OK : S_FALSE;
    }
    UNUSED_METHOD(Skip(ULONG))
    HRESULT STDMETHODCALLTYPE Reset() override
    {
        taken_ = false;
        return S_OK;
    }
    UNUSED_METHOD(Clone(IEnumSpObjectTokens**))
    UNUSED_METHOD(Item(ULONG, ISpObjectToken**))
    HRESULT STDMETHODCALLTYPE GetCount(ULONG* count) override
    {
        *count = token_ ? 1 : 0;
        return S_OK;
    }

private:
    Token* token_;
    bool taken_ = false;
};

class Category final : public Object<ISpObjectTokenCategory, ISpDataKey> {
public:
    DATA_KEY_UNUSED
    HRESULT STDMETHODCALLTYPE SetId(LPCWSTR id, WINBOOL) override
    {
        // Made into a wstring so that == compares the characters, not the two addresses.
        return std::wstring(id) == SPCAT_VOICES ? S_OK : E_INVALIDARG;
    }
    UNUSED_METHOD(GetId(LPWSTR*))
    UNUSED_METHOD(GetDataKey(SPDATAKEYLOCATION, ISpDataKey**))
    HRESULT STDMETHODCALLTYPE EnumTokens(LPCWSTR required, LPCWSTR, IEnumSpObjectTokens** tokens) override
    {
        // Recorded before the matching, so a query that finds no voice leaves its line too.
        Record(std::wstring(L"voices ") + (required ? required : L""));
        auto* voice =
            OnlyEnglish() ? new Token(L"ALGEBRINO-test-english", L"409") : new Token(L"ALGEBRINO-test-french", L"40C");
        // A language the voice does not speak is no error: the caller gets S_OK and an empty
        // enumerator. The unmatched token is released here because Tokens will not hold it.
        if (!voice->Matches(required)) {
            voice->Release();
            voice = nullptr;
        }
        *tokens = new Tokens(voice);
        return S_OK;
    }
    UNUSED_METHOD(SetDefaultTokenId(LPCWSTR))
    UNUSED_METHOD(GetDefaultTokenId(LPWSTR*))
};

class Voice final : public Object<ISpVoice, ISpEventSource, ISpNotifySource> {
public:
    UNUSED_METHOD(SetNotifySink(ISpNotifySink*))
    UNUSED_METHOD(SetNotifyWindowMessage(HWND, UINT, WPARAM, LPARAM))
    UNUSED_METHOD(SetNotifyCallbackFunction(SPNOTIFYCALLBACK*, WPARAM, LPARAM))
    UNUSED_METHOD(SetNotifyCallbackInterface(ISpNotifyCallback*, WPARAM, LPARAM))
    UNUSED_METHOD(SetNotifyWin32Event())
    UNUSED_METHOD(WaitForNotifyEvent(DWORD))
    HANDLE STDMETHODCALLTYPE GetNotifyEventHandle() override { return nullptr; }
    UNUSED_METHOD(SetInterest(ULONGLONG, ULONGLONG))
    UNUSED_METHOD(GetEvents(ULONG, SPEVENT*, ULONG*))
    UNUSED_METHOD(GetInfo(SPEVENTSOURCEINFO*))
    UNUSED_METHOD(SetOutput(IUnknown*, WINBOOL))
    UNUSED_METHOD(GetOutputObjectToken(ISpObjectToken**))
    UNUSED_METHOD(GetOutputStream(ISpStreamFormat**))
    UNUSED_METHOD(Pause())
    UNUSED_METHOD(Resume())
    HRESULT STDMETHODCALLTYPE SetVoice(ISpObjectToken* token) override
    {
        LPWSTR id = nullptr;
        // The identifier is asked for through the interface, so the token may be of any class. A
        // refusal records nothing.
        if (!token || FAILED(token->GetId(&id)))
            return E_INVALIDARG;
        Record(std::wstring(L"voice ") + id);
        CoTaskMemFree(id);
        return S_OK;
    }
    UNUSED_METHOD(GetVoice(ISpObjectToken**))
    HRESULT STDMETHODCALLTYPE Speak(LPCWSTR text, DWORD flags, ULONG* stream) override
    {
        wchar_t hex[16];
        // Lowercase hexadecimal without a prefix: flags of 17 are written "11".
        std::swprintf(hex, 16, L"%lx", static_cast<unsigned long>(flags));
        Record(std::wstring(L"speak ") + hex + L" " + (text ? text : L""));
        // Every text gets the same stream number, and the call returns at once whatever the flags
        // say, since nothing is read aloud.
        if (stream)
            *stream = 1;
        return S_OK;
    }
    UNUSED_METHOD(SpeakStream(IStream*, DWORD, ULONG*))
    UNUSED_METHOD(GetStatus(SPVOICESTATUS*, LPWSTR*))
    UNUSED_METHOD(Skip(LPCWSTR, LONG, ULONG*))
    UNUSED_METHOD(SetPriority(SPVPRIORITY))
    UNUSED_METHOD(GetPriority(SPVPRIORITY*))
    UNUSED_METHOD(SetAlertBoundary(SPEVENTENUM))
    UNUSED_METHOD(GetAlertBoundary(SPEVENTENUM*))
    UNUSED_METHOD(SetRate(LONG))
    UNUSED_METHOD(GetRate(LONG*))
    UNUSED_METHOD(SetVolume(USHORT))
    UNUSED_METHOD(GetVolume(USHORT*))
    UNUSED_METHOD(WaitUntilDone(ULONG))
    UNUSED_METHOD(SetSyncSpeakTimeout(ULONG))
    UNUSED_METHOD(GetSyncSpeakTimeout(ULONG*))
    HANDLE STDMETHODCALLTYPE SpeakCompleteEvent() override { return nullptr; }
    UNUSED_METHOD(IsUISupported(LPCWSTR, void*, ULONG, WINBOOL*))
    UNUSED_METHOD(DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG))
};

template <typename Made> class Factory final : public Object<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* made = new Made;
        // On success the caller's reference brings the count to 2 and the Release below leaves it
        // at 1. On an unknown interface the same Release brings it to 0 and deletes the object, so
        // both cases share one path.
        const HRESULT result = made->QueryInterface(riid, object);
        made->Release();
        return result;
    }
    // Locks need no counting, because DllCanUnloadNow never agrees to unload.
    HRESULT STDMETHODCALLTYPE LockServer(WINBOOL) override { return S_OK; }
};

} // namespace

// COM's way in: it gives a factory for the voice or the category of voices, and refuses other
// classes. The factory is handed over as in Factory::CreateInstance, its first reference dropped
// once the caller has its own.
extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    IClassFactory* factory = nullptr;
    if (clsid == CLSID_SpVoice)
        factory = new Factory<Voice>;
    else if (clsid == CLSID_SpObjectTokenCategory)
        factory = new Factory<Category>;
    else
        return CLASS_E_CLASSNOTAVAILABLE;
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    // S_FALSE asks COM to keep the DLL loaded, so no count of live objects is needed: their code
    // stays in place while the program holds pointers to them.
    return S_FALSE;
}
