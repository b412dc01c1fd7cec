/*
 * Replaces the `$(...)` expressions in a tree of nodes, in texts and in the keys of its items. A
 * text that is one whole expression gives way to the parameter's entire node, so a value can be a
 * list or a map. Inside a longer text only the value's text is put in. ValueOf looks for a
 * parameter of that name before it calculates, and reports a failure to the reader while the walk
 * goes on.
 */
#include "bake/parameters.h"

#include <fmt/core.h>

#include "platform/base/strings.h"

namespace bake {
namespace {

constexpr std::string_view Opening = "$(";

/// Sums and products of numbers and parameters, without brackets.
std::optional<float> Calculate(std::string_view expression, const Node& values) {
    expression = Trim(expression);
    if (const Node* value = values.Find(expression)) return ParseFloat(value->text);
    if (const std::optional<float> number = ParseFloat(expression)) return number;

    // Splitting at the last sign makes equal operators work from the left: 9 - 4 - 2 is (9 - 4) -
    // 2 = 3. Products are split only when no sum is left, so 1 + 2 * 3 is 7.
    std::size_t at = expression.find_last_of("+-");
    if (at == std::string_view::npos) at = expression.find_last_of("*/");
    if (at == std::string_view::npos) return std::nullopt;
    // A leading sign has nothing to its left, so "-a" is worked out as 0 - a.
    const std::optional<float> left = at == 0 ? 0 : Calculate(expression.substr(0, at), values);
    const std::optional<float> right = Calculate(expression.substr(at + 1), values);
    if (!left || !right) return std::nullopt;
    switch (expression[at]) {
        case '+': return *left + *right;
        case '-': return *left - *right;
        case '*': return *left * *right;
        default: return *left / *right;
    }
}

Node ValueOf(std::string_view expression, const Node& values, const Node& where, Reader& reader) {
    if (const Node* value = values.Find(expression)) return *value;
    const std::optional<float> number = Calculate(expression, values);
    if (!number) reader.Fail(where, fmt::format("$({}) is no parameter, nor a sum of numbers", expression));
    // Copying the place of use keeps its position for later messages. After a failure the text is
    // 0.
    Node result = where;
    result.text = fmt::format("{}", number.value_or(0));
    return result;
}

std::string SubstituteInText(std::string_view text, const Node& values, const Node& where, Reader& reader) {
    std::string result;
    for (;;) {
        const std::size_t open = text.find(Opening);
        const std::size_t close = text.find(')', open);
        // Without an opening, `open` is npos and the search for the bracket fails too, so this one
        // test covers both. The rest is then kept as it is.
        if (close == std::string_view::npos) return result.append(text);
        result.append(text.substr(0, open));
        result +=
            ValueOf(text.substr(open + Opening.size(), close - open - Opening.size()), values, where, reader).text;
        // Only the remaining text is searched, so an expression inside an inserted value is not
        // replaced.
        text.remove_prefix(close + 1);
    }
}

bool IsOneParameter(const Node& node) {
    // The first closing bracket must be the last character: "$(a)" passes, "$(a) $(b)" does not.
    return node.text.starts_with(Opening) && node.text.find(')') == node.text.size() - 1;
}

}  // namespace

void SubstituteParameters(Node& node, const Node& values, Reader& reader) {
    if (IsOneParameter(node)) {
        const std::string expression = node.text.substr(Opening.size(), node.text.size() - Opening.size() - 1);
        Node value = ValueOf(expression, values, node, reader);
        // The value carries the parameter's name as its key, so the member's own key has to be put
        // back.
        value.key = node.key;
        node = std::move(value);
        return;
    }
    if (Contains(node.text, Opening)) node.text = SubstituteInText(node.text, values, node, reader);

    std::erase_if(node.items, [&](Node& item) {
        // Must be asked before the substitution, which overwrites the text. Items that were null
        // from the start are thereby kept.
        const bool wasParameter = IsOneParameter(item);
        if (Contains(item.key, Opening)) item.key = SubstituteInText(item.key, values, item, reader);
        SubstituteParameters(item, values, reader);
        return wasParameter && item.IsNull();
    });
}

}  // namespace bake
