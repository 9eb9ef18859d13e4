#pragma once

namespace tavesko {

// The two ways a spreadsheet reads the fields and numbers of a CSV file, as the language it runs
// in has it: in English "," between fields and "." before the decimals; in Spanish ";" between
// fields and "," before the decimals, its "." grouping thousands (so that "247.300" would read as
// 247300 there).
enum class CsvForm { English, Spanish };

} // namespace tavesko
