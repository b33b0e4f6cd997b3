// Reads the font configuration on a thread of its own while the application connects to the window system.
#pragma once

#include <thread>

namespace sudoku {

// Where Qt finds its fonts through fontconfig, reading fontconfig's configuration files is about a third of
// the work before the first window appears, and the first font asked for waits for it. Made at the very
// start of the program, this reads them on a second thread while the main thread builds the application;
// Wait() is called before the first font is asked for, so that the two never read them twice over. Where
// Qt does not use fontconfig, or no thread can be started, it does nothing.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Returns once the configuration is read; at once after the first call.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace sudoku
