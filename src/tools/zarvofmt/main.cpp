// zarvofmt: the IDE's beautifier on the command line.
//
//   zarvofmt [--settings FILE] [--include yes|no] [-i] [FILE ...]
//
// Formats each FILE, or standard input without one, and writes the result to standard
// output, or back into the file with -i. Exit status: 0 formatted, 1 some text could not
// be formatted (a file is then left untouched), 2 wrong usage.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/beautifier/CodeFormatterEngine.h"
#include "core/beautifier/CodeFormatterSettings.h"
#include "core/common/AtomicFile.h"
#include "core/common/Paths.h"
#include "core/common/Text.h"
#include "core/common/TextCodec.h"

namespace {
using namespace zarvo;

constexpr int kFormatted = 0, kNotFormatted = 1, kUsageError = 2;
constexpr std::string_view kUsage =
    "usage: zarvofmt [--settings FILE] [--include yes|no] [-i] [FILE ...]\n"
    "  --settings FILE   beautifier settings (default: Beauti.ini in the program folder)\n"
    "  --include yes|no  format a text without program or unit header as an include file\n"
    "                    (default: no)\n"
    "  -i                write each FILE in place instead of to standard output\n";

struct TOptions {
  std::optional<std::string> settingsFile;
  bool include = false;
  bool inPlace = false;
  std::vector<std::string> files;
};

void Complain(std::string_view name, std::string_view message) {
  std::cerr << "zarvofmt: " << name << ": " << message << '\n';
}

std::nullopt_t Refuse(std::string_view why) {
  std::cerr << "zarvofmt: " << why << '\n';
  return std::nullopt;
}

// The options, or nothing after telling what is wrong.
std::optional<TOptions> ParseArguments(const std::vector<std::string_view>& args) {
  TOptions options;
  bool onlyFiles = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (const auto equals = arg.find('='); equals != std::string_view::npos) return arg.substr(equals + 1);
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto named = [&](std::string_view name) {
      return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=');
    };
    if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
      options.files.emplace_back(arg);
    } else if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "-i") {
      options.inPlace = true;
    } else if (named("--settings")) {
      const auto file = value();
      if (!file || file->empty()) return Refuse("--settings needs a file");
      options.settingsFile = std::string(*file);
    } else if (named("--include")) {
      const auto answer = value();
      if (answer != "yes" && answer != "no") return Refuse("--include takes yes or no");
      options.include = answer == "yes";
    } else {
      return Refuse("unknown option " + std::string(arg));
    }
  }
  if (options.inPlace && options.files.empty()) return Refuse("-i needs at least one file");
  return options;
}

class TFormatter {
 public:
  TFormatter(const TCodeFormatterSettings& settings, bool include) : FInclude(include) {
    FEngine.Settings = settings;
    FEngine.OnAskInclude = [this] { return FInclude; };
    FEngine.OnMessage = [this](std::string_view message) { Complain(FName, message); };
  }

  // The formatted file bytes; nothing after the reason went to standard error.
  std::optional<std::string> Format(const std::string& name, std::string bytes) {
    FName = name;
    std::optional<TDecodedText> decoded = DecodeText(bytes);
    if (!decoded) {
      Complain(name, "not a text file");
      return std::nullopt;
    }
    if (IsTooShortToFormat(decoded->text)) return bytes;
    // Lines as the editor holds them: a lone CR ends one too.
    std::vector<std::string> lines = SplitLines(decoded->text);
    if (!FEngine.Execute(lines)) return std::nullopt;
    const std::string_view lineBreak = LineBreak(decoded->format.lineEnding);
    const char last = decoded->text.back();
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += lineBreak;
      text += lines[i];
    }
    if (last == '\n' || last == '\r') text += lineBreak;
    return EncodeText(text, decoded->format.encoding);
  }

 private:
  TCodeFormatterEngine FEngine;
  bool FInclude;
  std::string FName;
};

int Run(const TOptions& options) {
  TCodeFormatterSettings settings;
  const std::string settingsFile = options.settingsFile.value_or(DefaultBeautifierSettingsFile());
  if (options.settingsFile && !FileExists(settingsFile)) {
    Complain(settingsFile, "no such settings file");
    return kUsageError;
  }
  TCodeFormatterConfigHandler::ImportFromFile(settingsFile, settings);
  TFormatter formatter(settings, options.include);

  int status = kFormatted;
  const std::vector<std::string> files = options.files.empty() ? std::vector<std::string>{"-"} : options.files;
  for (const std::string& file : files) {
    const bool standardInput = file == "-";
    const std::string name = standardInput ? "standard input" : file;
    std::optional<std::string> bytes;
    if (standardInput) {
      bytes = std::string(std::istreambuf_iterator<char>(std::cin), {});
    } else {
      bytes = ReadWholeFile(file);
    }
    if (!bytes) {
      Complain(name, "cannot be read");
      status = kNotFormatted;
      continue;
    }
    const std::optional<std::string> formatted = formatter.Format(name, *bytes);
    if (!formatted) {
      status = kNotFormatted;
    } else if (!options.inPlace || standardInput) {
      std::cout.write(formatted->data(), static_cast<std::streamsize>(formatted->size()));
    } else if (*formatted != *bytes && !WriteFileAtomically(file, *formatted)) {
      Complain(name, "cannot be written");
      status = kNotFormatted;
    }
  }
  std::cout.flush();
  return status;
}
}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (std::string_view arg : args)
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return kFormatted;
    }
  const std::optional<TOptions> options = ParseArguments(args);
  if (!options) {
    std::cerr << kUsage;
    return kUsageError;
  }
  return Run(*options);
}
