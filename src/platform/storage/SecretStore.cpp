#include "platform/storage/SecretStore.h"

#include "platform/Log.h"
#include "platform/codec/Json.h"
#include "platform/storage/Files.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <mutex>

namespace zarnok::secrets {
namespace {

// The file is nonce, tag, then the AES-256-GCM cipher text of a JSON object.
constexpr std::size_t kKeySize = 32;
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
    if (!cipher || key.size() != kKeySize || record.size() < kHeaderSize)
        return false;
    const bool encrypt = direction == Direction::Encrypt;
    unsigned char* nonce = Bytes(record);
    unsigned char* tag = nonce + kNonceSize;
    unsigned char* body = tag + kTagSize;
    int size = 0;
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

    template <class Change>
    bool Edit(Change change)
    {
        const std::scoped_lock lock(_mutex);
        Json before = _values;
        change(_values);
        if (Status saved = Save(); !saved) {
            Warn("{}", saved.error().message);
            _values = std::move(before);
            return false;
        }
        return true;
    }

private:
    Store()
    {
        if (Result<std::string> key = files::Read(_keyPath))
            _key = std::move(*key);
        if (!files::Exists(_path))
            return;
        Result<std::string> record = files::Read(_path);
        if (record && Transform(*record, _key, Direction::Decrypt))
            _values = json::ParseObject(record->substr(kHeaderSize)).value_or(Json::object());
        else
            files::SetAside(_path);
    }

    Status EnsureKey()
    {
        if (_key.size() == kKeySize)
            return Ok;
        std::string key(kKeySize, '\0');
        if (RAND_priv_bytes(Bytes(key), kKeySize) != 1)
            return Error{"cannot make a key for the secret store"};
        Status saved = files::Replace(_keyPath, key, files::Access::OwnerOnly);
        if (saved)
            _key = std::move(key);
        return saved;
    }

    Status Save()
    {
        if (Status key = EnsureKey(); !key)
            return key;
        std::string record = std::string(kHeaderSize, '\0') + json::Write(_values);
        if (!Transform(record, _key, Direction::Encrypt))
            return Error{"cannot encrypt the secret store"};
        return files::Replace(_path, record, files::Access::OwnerOnly);
    }

    const files::Path _path = files::DataFolder() / "secrets.bin";
    const files::Path _keyPath = files::DataFolder() / "secrets.key";
    std::mutex _mutex;
    std::string _key;
    Json _values = Json::object();
};

} // namespace

std::string Get(std::string_view key)
{
    return Store::Instance().Find(key).value_or("");
}

bool Has(std::string_view key)
{
    return Store::Instance().Find(key).has_value();
}

bool Set(std::string_view key, std::string_view value)
{
    return Set({{key, value}});
}

bool Set(std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    return Store::Instance().Edit([&](Json& stored) {
        for (const auto& [key, value] : values)
            stored[key] = value;
    });
}

bool Delete(std::string_view key)
{
    return Store::Instance().Edit([&](Json& values) { values.erase(key); });
}

bool DeleteAll()
{
    return Store::Instance().Edit([](Json& values) { values.clear(); });
}

} // namespace zarnok::secrets
