#pragma once
// The subcommands of vrnl. Each lives in its own file and is listed in Program.cpp's table; it
// receives the words after its name and returns the process exit status. The program itself
// holds only convert's library call; the others, which need printers or logo files, belong to
// the commands module (CommandsModule.h) and are listed in its table too.

#include <QStringList>

namespace vrn::cli {

using CommandFunction = int (*)(const QStringList& arguments);

struct Command {
    const char* name;
    CommandFunction run;  // the program's own, or null for a command of the commands module
    const char* summary;  // one line for `vrnl --help`
};

// The program's own.
int RunConvert(const QStringList& arguments);

// The commands module's.
int RunConvertForPrinter(const QStringList& arguments);
int RunInfo(const QStringList& arguments);
int RunSimulate(const QStringList& arguments);
int RunDecode(const QStringList& arguments);
int RunKeys(const QStringList& arguments);
int RunCapacity(const QStringList& arguments);
int RunPrint(const QStringList& arguments);
int RunDelete(const QStringList& arguments);
int RunRegister(const QStringList& arguments);
int RunTestPrint(const QStringList& arguments);
int RunDump(const QStringList& arguments);
int RunCompose(const QStringList& arguments);

}  // namespace vrn::cli
