#include "standins/server/Crypto.h"

#include "standins/server/Files.h"

#include <fmt/format.h>
#include <openssl/md5.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zarnok::server {
namespace {

constexpr long kDay = 24 * 60 * 60;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("a cryptographic operation failed");
}

template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free)
{
    Require(object != nullptr);
    return {object, free};
}

template <class Write>
void WritePem(const std::filesystem::path& file, Write write)
{
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Require(write(memory.get()) == 1);
    char* text = nullptr;
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    ReplaceFile(file, {text, size});
}

void AddExtension(X509* certificate, int id, const char* value)
{
    const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
    Require(X509_add_ext(certificate, extension.get(), -1) == 1);
}

} // namespace

std::string RandomHex(std::size_t digits)
{
    std::vector<unsigned char> bytes(digits / 2 + 1);
    Require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
    return fmt::format("{:02x}", fmt::join(bytes, "")).substr(0, digits);
}

std::string Sha256(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string UpperCaseMd5(std::string_view bytes)
{
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile)
{
    if (exists(certificateFile) && exists(keyFile))
        return;

    const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto owner = Own(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * kDay);
    X509_set_pubkey(certificate, key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("zarnok-server"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    Require(X509_sign(certificate, key.get(), EVP_sha256()) > 0);

    WritePem(keyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

} // namespace zarnok::server
