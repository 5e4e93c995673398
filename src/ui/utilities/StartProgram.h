#pragma once
// Starting a utility or a user tool: a program with its arguments as a list, in a folder,
// not waited for and never through a shell. A program that cannot start is reported.
#include <QString>
#include <QStringList>

namespace zarvo {

// False, after telling the user, when the program could not be started.
bool StartProgram(const QString& program, const QStringList& arguments, const QString& folder);

// Says that a file to start is not there: "File\r<path>\rnot found!" and the like.
void ReportMissing(const QString& what, const QString& name);

}  // namespace zarvo
