/*
 * Looks up and stores secrets by name through libsecret's blocking calls. Read and Write build the
 * same schema and pass the same "name" attribute, which is how a lookup finds what a store left.
 * Both hand their error to one helper that logs and frees it, so the caller learns of a failure
 * only as an empty string or false.
 */
#include "platform/credentials.h"

#include <libsecret/secret.h>

#include "engine/core/log.h"

namespace tusk::Credentials {
namespace {

SecretSchema Schema() {
    SecretSchema schema{};
    schema.name = "game.TuskAndTower";
    schema.attributes[0] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

void ReportAndFree(GError* error) {
    // A lookup that finds nothing sets no error, so a missing secret passes without a warning.
    if (!error) return;
    LogWarning("the keyring is unavailable: {}", error->message);
    g_error_free(error);
}

}  // namespace

std::string Read(const std::string& name) {
    const SecretSchema schema = Schema();
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&schema, nullptr, &error, "name", name.c_str(), nullptr);
    ReportAndFree(error);
    std::string secret = found ? found : "";
    // The text belongs to libsecret and has to go back through its own function, once it has been
    // copied; null is accepted.
    secret_password_free(found);
    return secret;
}

bool Write(const std::string& name, const std::string& secret) {
    // The keyring takes a secret only up to its first NUL, and would keep a shorter one.
    if (secret.find('\0') != std::string::npos) {
        LogError("can not store the secret {}, since it holds a NUL", name);
        return false;
    }
    const SecretSchema schema = Schema();
    GError* error = nullptr;
    const bool stored =
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Tusk & Tower", secret.c_str(),
                                   nullptr, &error, "name", name.c_str(), nullptr);
    ReportAndFree(error);
    return stored;
}

}  // namespace tusk::Credentials
