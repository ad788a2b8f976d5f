/*
 * Decodes Base64 text into a newly allocated byte buffer. Blanks are dropped first, then each
 * group of four digits gives up to three bytes, and the caller receives data only when the whole
 * text is valid.
 */
#include "ZYNCodePage.h"

#include <cstring>
#include <new>
#include <string>

namespace {
// The value of a Base64 digit, -1 for any other character.
int Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

// On failure data is null and length 0. On success the caller owns an array from new[]; empty text
// gives length 0 with a non-null buffer.
HRESULT ZYNCodePage::ConvertFromBase64(const ZYNString& text, unsigned char*& data, unsigned int& length) {
  data = nullptr;
  length = 0;
  std::string digits;
  digits.reserve(text.size());
  for (char c : text)
    if (!Blank(c)) digits.push_back(c);
  if (digits.size() % 4 != 0) return E_FAIL;
  std::size_t padding = 0;
  while (padding < 2 && padding < digits.size() && digits[digits.size() - 1 - padding] == '=') ++padding;
  std::string decoded;
  decoded.reserve(digits.size() / 4 * 3);
  for (std::size_t i = 0; i < digits.size(); i += 4) {
    const bool last = i + 4 == digits.size();
    // For "TQ==" padding is 2, so two digits are used: 19 and 16 make the value 0x4D0000, and only
    // the byte 0x4D is kept.
    const std::size_t used = last ? 4 - padding : 4;
    unsigned value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int d = 0;
      if (k < used) {
        d = Digit(digits[i + k]);
        // Also rejects a '=' anywhere but in the counted padding.
        if (d < 0) return E_FAIL;
      }
      value = value << 6 | static_cast<unsigned>(d);
    }
    decoded.push_back(static_cast<char>(value >> 16 & 0xFF));
    if (used > 2) decoded.push_back(static_cast<char>(value >> 8 & 0xFF));
    if (used > 3) decoded.push_back(static_cast<char>(value & 0xFF));
  }
  auto* buffer = new (std::nothrow) unsigned char[decoded.empty() ? 1 : decoded.size()];
  if (!buffer) return E_OUTOFMEMORY;
  std::memcpy(buffer, decoded.data(), decoded.size());
  data = buffer;
  length = static_cast<unsigned int>(decoded.size());
  return S_OK;
}
