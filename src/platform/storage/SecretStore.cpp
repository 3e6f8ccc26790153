/*
 * Keeps named tokens in memory as a JSON object and on disk as one encrypted record, whose key
 * lies in a second file. Both files are loaded at first use. Each edit changes the object under
 * the lock, writes the whole record again and puts the old object back if that is not done. The
 * key is made when a write first needs it. If either file could not be read at load, nothing is
 * written for the rest of the run.
 */
#include "platform/storage/SecretStore.h"

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <memory>
#include <mutex>

namespace zarnok::secrets {
namespace {

// The file is nonce, tag, then the AES-256-GCM cipher text of a JSON object.
constexpr std::size_t kKeySize = 32;
// The default nonce length of GCM in OpenSSL, so `Transform` need not set one.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kHeaderSize = kNonceSize + kTagSize;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

enum class Direction { Decrypt, Encrypt };

/// Transforms the body of `record` in place, writing or checking the tag in its header.
bool Transform(std::string& record, std::string& key, Direction direction)
{
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // An empty key, as when no key file was found, stops here, before OpenSSL would read 32 bytes
    // from it.
    if (!cipher || key.size() != kKeySize || record.size() < kHeaderSize)
        return false;
    const bool encrypt = direction == Direction::Encrypt;
    unsigned char* nonce = Bytes(record);
    unsigned char* tag = nonce + kNonceSize;
    unsigned char* body = tag + kTagSize;
    int size = 0;
    // The order matters. The nonce is drawn before the init reads it, anew for each record, since
    // GCM breaks down when a nonce repeats under one key. Decrypting needs the expected tag before
    // the final step, which checks it; encrypting can fetch the tag only after that step. GCM
    // keeps the length, so the body can be overwritten in place, but decrypted bytes count for
    // nothing until the whole chain is true.
    return (!encrypt || RAND_bytes(nonce, kNonceSize) == 1) &&
           EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), nonce, encrypt) == 1 &&
           EVP_CipherUpdate(cipher.get(), body, &size, body, static_cast<int>(record.size() - kHeaderSize)) == 1 &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher.get(), body + size, &size) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

class Store {
public:
    static Store& Instance()
    {
        static Store store;
        return store;
    }

    std::optional<std::string> Find(std::string_view key)
    {
        const std::scoped_lock lock(_mutex);
        return json::FindString(_values, key);
    }

    bool CouldNotRead() const { return _unreadable; }

    template <class Change>
    files::Outcome Edit(Change change)
    {
        const std::scoped_lock lock(_mutex);
        // A full copy, so the undo works for whatever `change` does to the object.
        Json before = _values;
        change(_values);
        const files::Written saved = Save();
        if (!saved)
            Warn("{}", saved.error().message);
        if (!saved.Done())
            _values = std::move(before);
        // A failure whose error carries no code is reported as EIO, so that 0 always means that
        // the last edit was done or that there was none.
        _writeError = saved.Done() ? 0 : saved.error().code != 0 ? saved.error().code : EIO;
        return files::Told(saved.outcome());
    }

    int WriteError()
    {
        const std::scoped_lock lock(_mutex);
        return _writeError;
    }

private:
    Store()
    {
        using Found = files::Contents::Found;
        // Both files are read before either is judged, so nothing is set aside while the other may
        // prove unreadable.
        const files::Contents key = files::ReadContents(_keyPath);
        const files::Contents record = files::ReadContents(_path);
        // A file that the disk did not give is not a damaged one: it stays as it is, and so does the other, for the
        // tokens are lost for good once a new key is written over the only one that can read them.
        for (const files::Contents* unread : {&key, &record})
            if (unread->found == Found::Unreadable) {
                Warn("{}; the tokens are kept as they stand and not written this run", unread->reason);
                _unreadable = true;
                return;
            }
        // A file of another size cannot be the key. `_key` then stays empty, so a record that is
        // there fails to decrypt and is set aside as well.
        if (key.found == Found::Bytes && key.bytes.size() == kKeySize)
            _key = key.bytes;
        else if (key.found != Found::Missing || files::Exists(_keyPath))
            files::SetAside(_keyPath);
        if (record.found == Found::Missing && !files::Exists(_path))
            return;
        std::string bytes = record.bytes;
        const bool decrypted = record.found == Found::Bytes && Transform(bytes, _key, Direction::Decrypt);
        const auto values = decrypted ? json::ParseObject(bytes.substr(kHeaderSize)) : std::nullopt;
        if (values)
            _values = *values;
        else
            files::SetAside(_path);
    }

    files::Written EnsureKey()
    {
        if (_key.size() == kKeySize)
            return Ok;
        // There is no usable key in memory here, yet something may still stand at the path, such
        // as a file that could not be set aside.
        if (files::Exists(_keyPath))
            return Error{fmt::format("{} is there but could not be read; it is not replaced", _keyPath.string())};
        std::string key(kKeySize, '\0');
        if (RAND_priv_bytes(Bytes(key), kKeySize) != 1)
            return Error{"cannot make a key for the secret store"};
        files::Written saved = files::Replace(_keyPath, key, files::Access::OwnerOnly);
        // Taken over only once its file stands, so no record is encrypted with a key that exists
        // in memory alone.
        if (saved.Done())
            _key = std::move(key);
        return saved;
    }

    files::Written Save()
    {
        if (_unreadable)
            return Error{
                fmt::format("{} or its key could not be read at start, so it is not written over", _path.string())};
        // The key goes to disk before the record. If the program ends between the two writes, a
        // key without a record does no harm, while a record without its key could not be read
        // again.
        files::Written key = EnsureKey();
        if (!key.Done())
            return key;
        // The zeros only make room; `Transform` puts the nonce and the tag there.
        std::string record = std::string(kHeaderSize, '\0') + json::Write(_values);
        if (!Transform(record, _key, Direction::Encrypt))
            return Error{"cannot encrypt the secret store"};
        files::Written saved = files::Replace(_path, record, files::Access::OwnerOnly);
        // The tokens outlast a power cut only if their key does too.
        return saved.Done() && !key ? key : saved;
    }

    const files::Path _path = files::DataFolder() / "secrets.bin";
    const files::Path _keyPath = files::DataFolder() / "secrets.key";
    std::mutex _mutex;
    // Either empty or exactly `kKeySize` bytes.
    std::string _key;
    Json _values = Json::object();
    bool _unreadable = false;
    int _writeError = 0;
};

} // namespace

std::string Get(std::string_view key)
{
    // A missing key and an empty value look alike here; `Has` tells them apart.
    return Store::Instance().Find(key).value_or("");
}

bool Has(std::string_view key)
{
    return Store::Instance().Find(key).has_value();
}

files::Outcome Set(std::string_view key, std::string_view value)
{
    return Set({{key, value}});
}

files::Outcome Set(std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    // The pairs share one write, so they are stored together or not at all. If a key is given
    // twice, the later value stands.
    return Store::Instance().Edit([&](Json& stored) {
        for (const auto& [key, value] : values)
            stored[key] = value;
    });
}

files::Outcome Delete(std::string_view key)
{
    // `Edit` saves in any case, so the record is written anew even if the key was not there.
    return Store::Instance().Edit([&](Json& values) { values.erase(key); });
}

files::Outcome DeleteAll()
{
    return Store::Instance().Edit([](Json& values) { values.clear(); });
}

int WriteError()
{
    return Store::Instance().WriteError();
}

bool CouldNotRead()
{
    return Store::Instance().CouldNotRead();
}

} // namespace zarnok::secrets
