// The first parallel printer: a file or device named by TALVO_PRINTER, by
// default printer.txt in the case directory, appended to. No shell is involved.
#pragma once
#include <string>
#include <string_view>

// -1 when the printer is ready (its destination can be opened for appending).
int SysPrinterStatus(int port);
// Bytes to the printer; a line longer than 80 characters continues on the next line.
void PrinterSend(std::string_view bytes);
// A line and its CR LF.
void PrinterLine(std::string_view text);
// Writes out what the current page holds. False when the printer fails (the
// system's reason in reason): what was not printed stays for another try.
bool PrinterWrite(std::string& reason);
// Drops what was not printed (a cancelled job).
void PrinterDiscard();
// Writes out what the current page holds; a failure drops it and ends the session.
void PrinterFlush();

namespace plat {
std::string PrinterDestination();
}
