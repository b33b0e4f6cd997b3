// Runs a probe script (ProbeScript.h) through the Windows profile functions, so that the store can be
// compared with them: GetPrivateProfileStringA with the 2048-byte buffer a typical caller passes,
// GetPrivateProfileIntA and WritePrivateProfileStringA. Texts are in the ANSI code page, which the output
// names on its first line ("ACP 1251"), so that a run under the wrong code page cannot pass unnoticed.
//
//   profile_probe <script> <output>
#include <windows.h>

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "ProbeScript.h"

namespace {

using sudoku::probe::HexEncode;
using sudoku::probe::Operation;

constexpr DWORD kBufferBytes = 2048;

std::string Run(const Operation& operation, const std::string& file) {
  const char* section = operation.Fields[0].c_str();
  const char* key = operation.Fields[1].c_str();
  const std::string& third = operation.Fields[2];
  switch (operation.Kind) {
    case 'S': {
      std::string buffer(kBufferBytes, '\0');
      const DWORD length =
          GetPrivateProfileStringA(section, key, third.c_str(), buffer.data(), kBufferBytes, file.c_str());
      return "S " + HexEncode(buffer.substr(0, length));
    }
    case 'I': {
      const int def = std::stoi(third);
      return "I " + std::to_string(static_cast<int>(GetPrivateProfileIntA(section, key, def, file.c_str())));
    }
    default:
      return WritePrivateProfileStringA(section, key, third.c_str(), file.c_str()) ? "W OK" : "W FAIL";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: profile_probe <script> <output>\n";
    return 2;
  }
  try {
    std::ofstream out(argv[2], std::ios::binary);
    out << "ACP " << GetACP() << '\n';
    std::string file;
    for (const Operation& operation : sudoku::probe::ReadScript(argv[1])) {
      if (operation.Kind == 'F') {
        file = operation.Fields[0];
        out << "F\n";
      } else {
        out << Run(operation, file) << '\n';
      }
    }
    return out ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "profile_probe: " << error.what() << '\n';
    return 1;
  }
}
