#include "server/net/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "server/core/files.h"

namespace tumblo::server {
namespace {

// Backdated, so that a clock which is put right after the first run does not lock the app out.
constexpr int kDaysBefore = 365;
constexpr int kDaysAfter = 30 * 365;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make the server's certificate");
}

template <class T>
auto Own(T* object, void (*release)(T*)) {
  Check(object);
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

std::string Written(const auto& write) {
  const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free_all);
  Check(write(memory.get()));
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  return std::string(bytes, size);
}

void SelfSign(X509* certificate, EVP_PKEY* key, const std::vector<std::string>& hosts) {
  std::string names = "IP:127.0.0.1";
  for (const std::string& host : hosts) names += ",DNS:" + host;
  const auto names_extension =
      Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);

  X509_NAME* subject = X509_get_subject_name(certificate);
  const auto* common_name = reinterpret_cast<const unsigned char*>("Tumblo local server");
  Check(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
        X509_time_adj_ex(X509_getm_notBefore(certificate), -kDaysBefore, 0, nullptr) &&
        X509_time_adj_ex(X509_getm_notAfter(certificate), kDaysAfter, 0, nullptr) &&
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, common_name, -1, -1, 0) &&
        X509_set_issuer_name(certificate, subject) && X509_set_pubkey(certificate, key) &&
        X509_add_ext(certificate, names_extension.get(), -1) && X509_sign(certificate, key, EVP_sha256()));
}

}  // namespace

Certificate LoadOrMakeCertificate(const std::filesystem::path& folder, const std::vector<std::string>& hosts) {
  const Certificate files{folder / "certificate.pem", folder / "private-key.pem"};
  if (exists(files.certificate_file) && exists(files.key_file)) return files;

  const auto key = Own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto certificate = Own(X509_new(), X509_free);
  SelfSign(certificate.get(), key.get(), hosts);

  // The certificate goes first and comes back last, so that it is never found beside another's key.
  remove(files.certificate_file);
  WritePrivateFile(files.key_file, Written([&](BIO* out) {
                     return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                   }));
  WritePrivateFile(files.certificate_file,
                   Written([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); }));
  return files;
}

}  // namespace tumblo::server
