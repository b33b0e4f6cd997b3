// Runs a probe script (ProbeScript.h) through the project's INI store, the counterpart of profile_probe
// (the same script through the Windows profile functions). Texts are UTF-8.
//
//   store_probe <script> <output>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ProbeScript.h"
#include "storage/IniFile.h"

namespace {

using sudoku::probe::HexEncode;
using sudoku::probe::Operation;

// Needs an operation with three fields: ReadScript has checked the count, and main handles F,
// which has one, itself.
std::string Run(const Operation& operation, const std::string& file) {
  // The store lives for one operation, so a read after a W gets a new object on the same path.
  sudoku::IniFile store(file);
  const std::string& section = operation.Fields[0];
  const std::string& key = operation.Fields[1];
  const std::string& third = operation.Fields[2];
  switch (operation.Kind) {
    case 'S':
      return "S " + HexEncode(store.ReadString(section, key, third));
    case 'I':
      // A default that is no number makes stoi throw, which ends the run in main; "12x" passes as
      // 12.
      return "I " + std::to_string(store.ReadInteger(section, key, std::stoi(third)));
    default:
      // Only the write is guarded: a refusal becomes a result line and the script goes on.
      try {
        store.WriteString(section, key, third);
        return "W OK";
      } catch (const sudoku::IniWriteError&) {
        return "W FAIL";
      } catch (const std::invalid_argument&) {
        return "W BADNAME";
      }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: store_probe <script> <output>\n";
    return 2;
  }
  try {
    std::ofstream out(argv[2], std::ios::binary);
    std::string file;
    // The whole script is parsed before the first operation runs, so a malformed line stops the
    // run with no operation done.
    for (const Operation& operation : sudoku::probe::ReadScript(argv[1])) {
      if (operation.Kind == 'F') {
        file = operation.Fields[0];
        out << "F\n";
      } else {
        // "F -" decodes to an empty path and ends up here too.
        if (file.empty()) throw std::runtime_error("an operation before the first F");
        out << Run(operation, file) << '\n';
      }
    }
    return out ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "store_probe: " << error.what() << '\n';
    return 1;
  }
}
