// Makes a text fit for the log: tokens, receipts and keys become "***".
#pragma once

#include <string>
#include <string_view>

namespace tumblo {

// A JSON text with its secrets masked, also those in JSON texts inside it. Of anything else only the length is told.
std::string MaskJson(std::string_view text);
// An address without the values of its query, and without its user and password.
std::string MaskAddress(std::string_view address);

}  // namespace tumblo
