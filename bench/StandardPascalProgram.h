#pragma once
// A generated program in standard Pascal, which Free Pascal's ptop formats in full: a
// record type and procedures with loops, nested conditions, calls, strings, real numbers
// and comments, but no case statement, which the dialect writes differently.
#include <string>

namespace zarvo::bench {

inline std::string StandardPascalProgram(int lines) {
  std::string text =
      "program Big;\n"
      "{ A generated program in standard Pascal }\n"
      "type\n"
      "  TPoint = record\n"
      "    x, y: integer;\n"
      "    name: string;\n"
      "  end;\n"
      "var\n"
      "  Counter, Value: integer;\n"
      "  Ratio: real;\n"
      "  Points: array[0..99] of TPoint;\n"
      "\n";
  int written = 12;
  for (int i = 0; written < lines - 4; ++i, written += 27) {
    const std::string n = std::to_string(i);
    text += "procedure Proc" + n + "(a: integer; var b: real);\n";
    text +=
        "var\n"
        "  i, j: integer;\n"
        "  p: TPoint;\n"
        "begin\n"
        "  for i := 0 to 10 do\n"
        "  begin\n";
    text += "    Value := Value + a * " + n + " - 255;\n";
    text +=
        "    if Value > 100 then\n"
        "      Counter := -1 { wrap }\n"
        "    else if Value = 3 then\n"
        "      Points[i].x := Value div 2\n"
        "    else\n"
        "    begin\n"
        "      Inc(Counter);\n"
        "      b := b * 1.5E-3 + 0.25;\n"
        "    end;\n"
        "  end;\n"
        "  while Counter > 0 do\n"
        "    Counter := Counter - 1;\n"
        "  repeat\n"
        "    j := j + 1;\n"
        "  until j >= 10;\n";
    text += "  p.name := 'proc " + n + "';\n";
    text +=
        "  WriteLn('value ', Value, ' ratio ', Ratio:8:3);\n"
        "end;\n"
        "\n";
  }
  text +=
      "begin\n"
      "  Proc0(1, Ratio);\n"
      "end.\n";
  return text;
}

}  // namespace zarvo::bench
