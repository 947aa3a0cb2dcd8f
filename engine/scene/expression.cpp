/*
 * Works out an arithmetic text in one pass, without building a tree. Sum calls Product, Product
 * calls Factor, and Factor calls Sum again for brackets, which is what gives * / % their
 * precedence over + and -. They all eat from the front of the same rest_, so the order of the
 * calls is the order of reading.
 */
#include "engine/scene/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace tumblo {
namespace {

// Recursive descent. A mistake is NaN, which then spreads to the result.
class Calculator {
 public:
  Calculator(std::string_view text, const NumberLookup& variables) : rest_(text), variables_(variables) {}

  double Whole() {
    const double value = Sum();
    SkipBlanks();
    // Text left over is a mistake: "2 3" yields 2 with "3" still unread, so the result is NaN.
    return rest_.empty() ? value : kMistake;
  }

 private:
  static constexpr double kMistake = std::numeric_limits<double>::quiet_NaN();

  double Sum() {
    // Looping rather than recursing groups from the left: 10 - 4 - 3 is 3, not 9.
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else if (Take('%')) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    const std::string_view word = Word();
    // A number wins over a variable, but the lookup is called either way, even with digits or an
    // empty word, because value_or works out its argument first.
    if (!Take('(')) return ParseNumber(word).value_or(variables_(word).value_or(kMistake));
    const double argument = Sum();
    if (!Take(')')) return kMistake;
    if (word == "floor") return std::floor(argument);
    if (word == "sin") return std::sin(argument * std::numbers::pi / 180);
    if (word == "cos") return std::cos(argument * std::numbers::pi / 180);
    // No word before the bracket means plain grouping; an unknown function name is a mistake.
    return word.empty() ? argument : kMistake;
  }

  // A name may hold a hyphen before a letter, so subtracting a variable takes blanks around the minus.
  std::string_view Word() {
    const auto at = [this](std::size_t i) { return i < rest_.size() ? static_cast<unsigned char>(rest_[i]) : 0; };
    std::size_t length = 0;
    // "a-b" is one name, while "a - b" and "a-1" subtract.
    while (std::isalnum(at(length)) || at(length) == '.' || at(length) == '_' ||
           (at(length) == '-' && std::isalpha(at(0)) && std::isalpha(at(length + 1)))) {
      ++length;
    }
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  bool Take(char sign) {
    SkipBlanks();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  void SkipBlanks() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  std::string_view rest_;
  const NumberLookup& variables_;
};

}  // namespace

std::optional<double> EvaluateExpression(std::string_view text, const NumberLookup& variables) {
  const double value = Calculator(text, variables).Whole();
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comparing stop with end rejects "12px", and from_chars itself accepts "inf" and "nan", hence
  // the finite test.
  return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace tumblo
