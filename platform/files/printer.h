// The first parallel printer: a file or device named by TALVO_PRINTER, by
// default printer.txt in the case directory, appended to. No shell is involved.
// The default printer file must be a regular file of the case (never followed
// through a link); only a destination the user names may be a device, a FIFO
// or a link. Nothing waits on the printer for ever: a destination that takes
// no data for a few seconds is a failed write.
#pragma once
#include <string>
#include <string_view>

// -1 when the printer is ready (its destination can be opened for appending).
int SysPrinterStatus(int port);
// Bytes to the printer; a line longer than 80 characters continues on the next line.
void PrinterSend(std::string_view bytes);
// A line and its CR LF.
void PrinterLine(std::string_view text);
// Writes out what the current page holds, flushed to the disk when the printer
// is a file. False when the printer fails (the reason in reason): what was not
// printed stays for another try.
bool PrinterWrite(std::string& reason);
// Drops what was not printed (a cancelled job).
void PrinterDiscard();
// Writes out what the current page holds; a failure drops it and ends the session.
void PrinterFlush();

namespace plat {
std::string PrinterDestination();
// Why the printer is not ready, when the planner itself refused the destination
// (the default printer file is a link or not a regular file); "" otherwise.
std::string PrinterRefusal();
// A text read from a case file made fit for the printer: every control byte
// (0 to 31 and 127) becomes a blank, so no file text reaches the printer, or a
// terminal showing the printer file, as a control code.
std::string PrintableText(std::string_view text);
// Tests: how long a write may make no progress before it fails (default 5 s).
void SetPrinterStallTimeoutMs(int ms);
}  // namespace plat
