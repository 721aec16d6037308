// One function per grammar rule, the rule above it. Each rule evaluates its
// operands over all `count` elements at once; a failure anywhere abandons the
// evaluation, and every temporary array is released with the parser.
#include "expr/expression_parser.h"

#include <algorithm>
#include <string>

#include "expr/array_operations.h"
#include "expr/constant_table.h"
#include "expr/data_reference.h"
#include "expr/expression_lexer.h"
#include "ext/vexoext.h"

namespace vexo::expr {
namespace {

constexpr const char* kSyntaxError = "Syntax error";
constexpr const char* kUnbalanced = "Unbalanced parentheses";
constexpr const char* kNoExpression = "No expression";
constexpr const char* kFunctionError = "Function error";
constexpr const char* kSoftwareError = "Software error";
constexpr const char* kNoMemory = "Not enough memory";
constexpr const char* kUndefinedVariable = "Undefined Variable";
constexpr const char* kFileNotFound = "file not found";

// The variables a statement may assign: x, y, or constant k at index k.
constexpr int kVariableX = -2;
constexpr int kVariableY = -3;
constexpr int kNoVariable = -1;

struct Parser {
    const EvaluationRequest& request;
    ArrayPool pool;
    Token token;
    int depth = 0;
    const char* error = nullptr;

    explicit Parser(const EvaluationRequest& r) : request(r), pool(r.count) {}

    void Next() { token = ReadToken(request.text, TokenEnd(token, request.text)); }
    Token Peek(const Token& after) const {
        return ReadToken(request.text, TokenEnd(after, request.text));
    }
    bool IsOperator(char c) const { return token.kind == TokenKind::Operator && token.op == c; }
    bool Fail(const char* text) {
        error = text;
        return false;
    }
    // Enters one more level of nesting; false (with the error set) when too deep.
    bool Enter() { return ++depth <= kMaxNesting || Fail(kNoMemory); }
    void Leave() { --depth; }
};

bool ParseStatement(Parser& p, Operand& out);
bool ParseExpression(Parser& p, Operand& out);

int FindAssignable(std::string_view name) {
    if (NameIs(name, "x")) return kVariableX;
    if (NameIs(name, "y")) return kVariableY;
    return FindConstant(name);
}

// Stores the value of an assignment: x and y into the caller's arrays, a
// constant from the first element.
void Assign(Parser& p, int variable, const Operand& value) {
    if (variable >= 0) {
        Constants().values[static_cast<std::size_t>(variable)] = value.first();
        return;
    }
    double* target = variable == kVariableX ? p.request.xs : p.request.ys;
    if (value.uniform()) {
        std::fill_n(target, p.request.count, value.value);
    } else {
        std::copy_n(value.array.get(), p.request.count, target);
    }
}

// function "(" expression ")": the argument is evaluated, then `apply` maps it.
template <class ApplyFunction>
bool ParseCall(Parser& p, Operand& out, ApplyFunction apply) {
    p.Next();
    if (!p.IsOperator('(')) return p.Fail(kFunctionError);
    if (!p.Enter()) return false;
    p.Next();
    if (!ParseExpression(p, out)) return false;
    if (!p.IsOperator(')')) return p.Fail(kFunctionError);
    p.Leave();
    p.Next();
    return apply(out);
}

bool ApplyExternal(Parser& p, int number, Operand& out) {
    // The external functions may work across elements, so they need a real array.
    if (!Materialize(p.pool, out)) return p.Fail(kNoMemory);
    if (EXTERNALFUNCTIONSET(number, out.array.get(), nullptr, nullptr, out.array.get(),
                            p.request.count) != 0) {
        return p.Fail(kSoftwareError);
    }
    return true;
}

// variable: x, y, a constant or a data reference.
bool ParseVariable(Parser& p, Operand& out) {
    std::string_view name = p.token.text;
    if (NameIs(name, "x") || NameIs(name, "y")) {
        if (!CopyOperand(p.pool, NameIs(name, "x") ? p.request.xs : p.request.ys, out)) {
            return p.Fail(kNoMemory);
        }
    } else if (int k = FindConstant(name); k >= 0) {
        Constants().used[static_cast<std::size_t>(k)] = true;
        out = Uniform(Constants().values[static_cast<std::size_t>(k)]);
    } else if (name[0] == '#') {
        switch (ReadDataReference(p.request.graph, p.request.currentEntry, name, p.pool, out)) {
            case DataReferenceResult::Ok:
                break;
            case DataReferenceResult::NotFound:
                return p.Fail(kFileNotFound);
            case DataReferenceResult::NoMemory:
                return p.Fail(kNoMemory);
        }
    } else {
        return p.Fail(kUndefinedVariable);
    }
    p.Next();
    return true;
}

// atom = variable | number | function "(" expression ")"
bool ParseAtom(Parser& p, Operand& out) {
    if (p.token.kind == TokenKind::Number) {
        out = Uniform(p.token.number);
        p.Next();
        return true;
    }
    if (p.token.kind != TokenKind::Name) return p.Fail(kSyntaxError);
    Builtin builtin;
    if (FindBuiltin(p.token.text, builtin)) {
        return ParseCall(p, out, [&](Operand& value) {
            ApplyBuiltin(p.pool, builtin, value);
            return true;
        });
    }
    int external = EXTERNALFUNCTIONNUMBER(std::string(p.token.text).c_str());
    if (external != -1) {
        return ParseCall(p, out, [&](Operand& value) { return ApplyExternal(p, external, value); });
    }
    return ParseVariable(p, out);
}

// primary = "(" statement ( ")" | "," ) | atom
bool ParsePrimary(Parser& p, Operand& out) {
    if (!p.IsOperator('(')) return ParseAtom(p, out);
    if (!p.Enter()) return false;
    p.Next();
    if (!ParseStatement(p, out)) return false;
    if (!p.IsOperator(')') && !p.IsOperator(',')) return p.Fail(kUnbalanced);
    p.Leave();
    p.Next();
    return true;
}

// unary = [ "+" | "-" ] primary
bool ParseUnary(Parser& p, Operand& out) {
    bool negate = p.IsOperator('-');
    if (negate || p.IsOperator('+')) p.Next();
    if (!ParsePrimary(p, out)) return false;
    if (negate) Apply<Negate>(p.pool, out);
    return true;
}

// power = unary [ "^" power ]
bool ParsePower(Parser& p, Operand& out) {
    if (!ParseUnary(p, out)) return false;
    if (!p.IsOperator('^')) return true;
    if (!p.Enter()) return false;
    p.Next();
    Operand exponent;
    if (!ParsePower(p, exponent)) return false;
    p.Leave();
    Combine<Power>(p.pool, out, exponent);
    return true;
}

// term = power { ( "*" | "/" ) power }
bool ParseTerm(Parser& p, Operand& out) {
    if (!ParsePower(p, out)) return false;
    while (p.IsOperator('*') || p.IsOperator('/')) {
        bool divide = p.IsOperator('/');
        p.Next();
        Operand right;
        if (!ParsePower(p, right)) return false;
        if (divide) {
            Combine<Divide>(p.pool, out, right);
        } else {
            Combine<Multiply>(p.pool, out, right);
        }
    }
    return true;
}

// expression = term { ( "+" | "-" ) term }
bool ParseExpression(Parser& p, Operand& out) {
    if (!ParseTerm(p, out)) return false;
    while (p.IsOperator('+') || p.IsOperator('-')) {
        bool subtract = p.IsOperator('-');
        p.Next();
        Operand right;
        if (!ParseTerm(p, right)) return false;
        if (subtract) {
            Combine<Subtract>(p.pool, out, right);
        } else {
            Combine<Add>(p.pool, out, right);
        }
    }
    return true;
}

// statement = [ variable "=" ] expression
// A name that is not assignable is passed over with its "=" and nothing is
// assigned; an "=" with nothing after it is no assignment at all.
bool ParseStatement(Parser& p, Operand& out) {
    if (p.token.kind == TokenKind::Name) {
        Token equals = p.Peek(p.token);
        if (equals.kind == TokenKind::Operator && equals.op == '=') {
            int variable = FindAssignable(p.token.text);
            bool valueFollows = p.Peek(equals).kind != TokenKind::End;
            if (variable == kNoVariable || valueFollows) {
                p.token = p.Peek(equals);
                if (!ParseExpression(p, out)) return false;
                if (variable != kNoVariable) Assign(p, variable, out);
                return true;
            }
        }
    }
    return ParseExpression(p, out);
}

}  // namespace

const char* Evaluate(const EvaluationRequest& request) {
    if (request.count < 1) return kSoftwareError;
    Parser p(request);
    p.token = ReadToken(request.text, 0);
    if (p.token.kind == TokenKind::End) return kNoExpression;
    Operand value;
    if (!ParseStatement(p, value)) return p.error;
    // Tokens after the statement are ignored. The value lands in the result only
    // now, so that a result array that is also X or Y was read intact.
    if (value.uniform()) {
        std::fill_n(request.result, request.count, value.value);
    } else {
        std::copy_n(value.array.get(), request.count, request.result);
        p.pool.Release(std::move(value.array));
    }
    return nullptr;
}

}  // namespace vexo::expr
