#pragma once
// The subcommands of vrnl. Each lives in its own file and is listed once in main.cpp's table;
// it receives the words after its name and returns the process exit status.

#include <QStringList>

namespace vrn::cli {

using CommandFunction = int (*)(const QStringList& arguments);

struct Command {
    const char* name;
    CommandFunction run;
    const char* summary;  // one line for `vrnl --help`
};

int RunConvert(const QStringList& arguments);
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
