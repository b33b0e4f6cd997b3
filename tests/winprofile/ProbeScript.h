// The script both profile probes run: one operation a line, its fields hex-encoded so any bytes pass.
//
//   F <path>                  the INI file the following operations apply to
//   S <section> <key> <def>   read a string; prints "S <hex of the text>"
//   I <section> <key> <def>   read an integer (def in decimal); prints "I <decimal>"
//   W <section> <key> <value> write a string; prints "W OK", "W FAIL" (refused) or "W BADNAME"
//
// Fields are separated by one blank; an empty field is written "-". Every operation prints one line, a
// file selection "F", so that the two probes' outputs can be compared line by line.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::probe {

struct Operation {
  char Kind = 0;
  std::vector<std::string> Fields;
};

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::runtime_error(std::string("not a hex digit: ") + c);
}

inline std::string HexDecode(std::string_view hex) {
  if (hex == "-") return {};
  if (hex.size() % 2 != 0) throw std::runtime_error("odd hex field");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes += static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]));
  return bytes;
}

inline std::string HexEncode(std::string_view bytes) {
  if (bytes.empty()) return "-";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte / 16];
    hex += kDigits[byte % 16];
  }
  return hex;
}

// The fields each kind of operation takes.
inline std::size_t FieldCount(char kind) {
  switch (kind) {
    case 'F':
      return 1;
    case 'S':
    case 'I':
    case 'W':
      return 3;
    default:
      throw std::runtime_error(std::string("unknown operation ") + kind);
  }
}

inline std::vector<Operation> ReadScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<Operation> script;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    Operation operation{kind.at(0), {}};
    for (std::string field; words >> field;)
      operation.Fields.push_back(HexDecode(field));
    if (kind.size() != 1 || operation.Fields.size() != FieldCount(operation.Kind))
      throw std::runtime_error("malformed line: " + line);
    script.push_back(std::move(operation));
  }
  return script;
}

}  // namespace sudoku::probe
