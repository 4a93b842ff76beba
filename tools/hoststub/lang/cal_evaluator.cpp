/*
 * Walks the tree of a parsed program and carries out its forms by direct recursion: Eval yields
 * the value of a node, Call resolves the head of a list to an Op, and Apply runs it, evaluating
 * the arguments that the operation needs. Variables live in one map inside the Evaluator, so the
 * epilog still sees what the prolog set. Track, clipboard, file and library operations go to the
 * CalHost. Failures leave as CalError, while an exit form unwinds the recursion with an exception
 * that RunProgram catches.
 */
#include "cal_evaluator.h"

#include "cal_error.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace curvio::cal {

namespace {

enum class Op {
    Do,
    While,
    If,
    Switch,
    DeclInt,
    DeclWord,
    DeclLong,
    DeclDword,
    DeclString,
    Assign,
    AddAssign,
    SubAssign,
    MulAssign,
    DivAssign,
    ModAssign,
    Increment,
    Decrement,
    Add,
    Sub,
    Mul,
    Div,
    Mod,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Equal,
    NotEqual,
    And,
    Or,
    Not,
    Insert,
    TrackSelect,
    EditPaste,
    FileMerge,
    DllCall,
    Message,
    Exit,
};

// Marks a form whose head was looked up without success. In Node::op, -1 means not looked up yet,
// and values from 0 up are an Op.
constexpr int kUnknownOp = -2;

// Built on first use. The keys view string literals, which live as long as the process. Matching
// is case-sensitive: TrackSelect is found, trackselect is not. A new operation needs an Op, a name
// here and a case in Apply.
const std::unordered_map<std::string_view, Op>& OpTable() {
    static const std::unordered_map<std::string_view, Op> table = {
        {"do", Op::Do},
        {"while", Op::While},
        {"if", Op::If},
        {"switch", Op::Switch},
        {"int", Op::DeclInt},
        {"word", Op::DeclWord},
        {"long", Op::DeclLong},
        {"dword", Op::DeclDword},
        {"string", Op::DeclString},
        {"=", Op::Assign},
        {"+=", Op::AddAssign},
        {"-=", Op::SubAssign},
        {"*=", Op::MulAssign},
        {"/=", Op::DivAssign},
        {"%=", Op::ModAssign},
        {"++", Op::Increment},
        {"--", Op::Decrement},
        {"+", Op::Add},
        {"-", Op::Sub},
        {"*", Op::Mul},
        {"/", Op::Div},
        {"%", Op::Mod},
        {"<", Op::Less},
        {">", Op::Greater},
        {"<=", Op::LessEqual},
        {">=", Op::GreaterEqual},
        {"==", Op::Equal},
        {"!=", Op::NotEqual},
        {"&&", Op::And},
        {"||", Op::Or},
        {"!", Op::Not},
        {"insert", Op::Insert},
        {"TrackSelect", Op::TrackSelect},
        {"EditPaste", Op::EditPaste},
        {"FileMerge", Op::FileMerge},
        {"dllcall", Op::DllCall},
        {"message", Op::Message},
        {"exit", Op::Exit},
    };
    return table;
}

enum class VarType { Int, Word, Long, Dword, String };

const char* TypeName(VarType type) {
    switch (type) {
    case VarType::Int:
        return "int";
    case VarType::Word:
        return "word";
    case VarType::Long:
        return "long";
    case VarType::Dword:
        return "dword";
    case VarType::String:
        break;
    }
    return "string";
}

// The result of evaluating a node. text counts only when isString is set, number and isDword only
// when it is not.
struct Value {
    bool isString = false;
    bool isDword = false; // a number that came from a dword: arithmetic with it is unsigned
    int64_t number = 0;   // -2^31..2^31-1, or 0..2^32-1 when isDword
    std::string text;
};

Value Number(int64_t n, bool dword = false) {
    return Value{false, dword, n, {}};
}

struct Variable {
    VarType type;
    // Already wrapped to the type by Store, so Lookup hands it out unchanged.
    int64_t number = 0;
    std::string text;
};

// Keeps the low 32 bits of n, then narrows them to the type: 40000 becomes -25536 as an int, 70000
// becomes 4464 as a word, and -1 becomes 4294967295 as a dword. Store deals with strings before
// calling this, so String is listed only to complete the switch.
int64_t WrapTo(VarType type, int64_t n) {
    const auto bits = static_cast<uint32_t>(n);
    switch (type) {
    case VarType::Int:
        return static_cast<int16_t>(static_cast<uint16_t>(bits));
    case VarType::Word:
        return static_cast<uint16_t>(bits);
    case VarType::Dword:
        return bits;
    case VarType::Long:
    case VarType::String:
        break;
    }
    return static_cast<int32_t>(bits);
}

// Thrown by (exit) to leave any depth of nested forms at once. It is not a HostFailure, so the
// handler in Call lets it pass.
struct ExitRequest {};

// Holds references to the program and the host, so both must outlive it. There is a single scope:
// a variable declared inside a do or while stays visible afterwards.
class Evaluator {
public:
    Evaluator(const Program& program, CalHost& host) : m_program(program), m_host(host) {}

    Value Eval(const Node& node) {
        switch (node.kind) {
        case NodeKind::Integer:
            // A literal above 2147483647 counts as a dword, so 3000000000 keeps its value in
            // arithmetic instead of turning negative.
            return Number(node.integer, node.integer > INT32_MAX);
        case NodeKind::String: {
            Value v;
            v.isString = true;
            v.text = node.text;
            return v;
        }
        case NodeKind::Symbol:
            return Lookup(node);
        case NodeKind::List:
            break;
        }
        return Call(node);
    }

private:
    [[noreturn]] void Fail(const Node& node, const std::string& reason) const {
        throw CalError(node.position, m_program.FormText(node), reason);
    }

    // Variables are searched before the built-in names, so a program that declares its own
    // TIMEBASE or NIL hides the built-in one.
    Value Lookup(const Node& node) {
        const auto found = m_vars.find(node.text);
        if (found != m_vars.end()) {
            const Variable& var = found->second;
            if (var.type == VarType::String) {
                Value v;
                v.isString = true;
                v.text = var.text;
                return v;
            }
            return Number(var.number, var.type == VarType::Dword);
        }
        if (node.text == "TIMEBASE")
            return Number(m_host.Timebase());
        if (node.text == "NIL")
            return Number(0);
        Fail(node, "unknown variable " + node.text);
    }

    // Finds the operation once and stores it in the node, so a form inside a while loop costs one
    // table lookup however often it runs. A failed lookup is stored too. The error is raised only
    // when the form is evaluated, so an unknown function in a branch that is not taken goes
    // unreported. items[0] exists because the reader rejects empty lists.
    Op Resolve(const Node& form) {
        const Node& head = form.items[0];
        if (form.op == -1) {
            form.op = kUnknownOp;
            if (head.kind == NodeKind::Symbol) {
                const auto found = OpTable().find(head.text);
                if (found != OpTable().end())
                    form.op = static_cast<int>(found->second);
            }
        }
        if (form.op == kUnknownOp) {
            if (head.kind == NodeKind::Symbol)
                Fail(form, "unknown function " + head.text);
            Fail(form, "a form must start with a function name");
        }
        return static_cast<Op>(form.op);
    }

    // Counts the arguments without the head. SIZE_MAX as max means no upper limit: dllcall with
    // one argument reports "takes 2 or more arguments, not 1", and - with three reports "takes
    // 1..2 arguments, not 3".
    void Arity(const Node& form, size_t min, size_t max) const {
        const size_t args = form.items.size() - 1;
        if (args >= min && args <= max)
            return;
        std::string want = std::to_string(min);
        if (max != min)
            want += max == SIZE_MAX ? " or more" : ".." + std::to_string(max);
        Fail(form, form.items[0].text + " takes " + want +
                       (min == 1 && max == 1 ? " argument" : " arguments") + ", not " +
                       std::to_string(args));
    }
    void Arity(const Node& form, size_t count) const { Arity(form, count, count); }

    // A wrong type is reported at the argument itself, not at the whole form, so the position
    // points to the operand.
    int64_t NumberArg(const Node& form, size_t index) {
        const Value v = Eval(form.items[index]);
        if (v.isString)
            Fail(form.items[index], "expected a number, not a string");
        return v.number;
    }

    std::string StringArg(const Node& form, size_t index) {
        Value v = Eval(form.items[index]);
        if (!v.isString)
            Fail(form.items[index], "expected a string");
        return std::move(v.text);
    }

    // Both bounds are inclusive. The test uses the 64-bit number before callers narrow it, so a
    // time of -1 fails instead of wrapping to 4294967295.
    int64_t RangedArg(const Node& form, size_t index, const char* what, int64_t lo, int64_t hi) {
        const int64_t n = NumberArg(form, index);
        if (n < lo || n > hi)
            Fail(form, std::string(what) + " " + std::to_string(n) + " out of range " +
                           std::to_string(lo) + ".." + std::to_string(hi));
        return n;
    }

    // Turns a host's refusal into an error at the innermost form being evaluated. The resulting
    // CalError is not a HostFailure, so the enclosing Calls pass it on unchanged and the position
    // stays that of the form that asked for the operation.
    Value Call(const Node& form) {
        const Op op = Resolve(form);
        try {
            return Apply(op, form);
        } catch (const HostFailure& failure) {
            Fail(form, failure.what());
        }
    }

    // Gets its arguments unevaluated, which lets while, if, switch, && and || decide which of them
    // run. Operations without a result of their own yield 0.
    Value Apply(Op op, const Node& form) {
        const std::vector<Node>& a = form.items;
        switch (op) {
        case Op::Do: {
            // Stays 0 for a do without arguments.
            Value last = Number(0);
            for (size_t i = 1; i < a.size(); ++i)
                last = Eval(a[i]);
            return last;
        }
        case Op::While:
            Arity(form, 2);
            // The condition and the body are evaluated afresh on each pass. The loop ends on a
            // zero condition, an error or an exit.
            while (Truth(a[1]))
                Eval(a[2]);
            return Number(0);
        case Op::If:
            Arity(form, 2);
            // There is no else part: a third argument fails the arity check.
            return Truth(a[1]) ? Eval(a[2]) : Number(0);
        case Op::Switch:
            return Switch(form);
        case Op::DeclInt:
            return Declare(form, VarType::Int);
        case Op::DeclWord:
            return Declare(form, VarType::Word);
        case Op::DeclLong:
            return Declare(form, VarType::Long);
        case Op::DeclDword:
            return Declare(form, VarType::Dword);
        case Op::DeclString:
            return Declare(form, VarType::String);
        case Op::Assign:
            Arity(form, 2);
            // The target a[1] is not evaluated; Store takes it as a name.
            return Store(form, Eval(a[2]));
        case Op::AddAssign:
        case Op::SubAssign:
        case Op::MulAssign:
        case Op::DivAssign:
        case Op::ModAssign: {
            Arity(form, 2);
            // Here the target is first read as an expression, so an undeclared name fails in
            // Lookup before the operand runs. Store then takes the same item as a name and wraps
            // the result: with an int x of 32767, (+= x 1) computes 32768 and leaves -32768.
            const Value current = Eval(a[1]);
            const Value operand = Eval(a[2]);
            return Store(form, Arithmetic(CompoundBase(op), current, operand, form));
        }
        case Op::Increment:
        case Op::Decrement:
            Arity(form, 1);
            return Store(form, Arithmetic(op == Op::Increment ? Op::Add : Op::Sub, Eval(a[1]),
                                          Number(1), form));
        case Op::Sub:
            // One argument is negated as 0 - x, which for a dword 1 gives 4294967295. Two
            // arguments go on to the shared binary case.
            Arity(form, 1, 2);
            if (a.size() == 2)
                return Arithmetic(Op::Sub, Number(0), Eval(a[1]), form);
            [[fallthrough]];
        case Op::Add:
        case Op::Mul:
        case Op::Div:
        case Op::Mod: {
            Arity(form, 2);
            // Left before right: operands may have effects (a library call reads the queue).
            const Value left = Eval(a[1]);
            return Arithmetic(op, left, Eval(a[2]), form);
        }
        case Op::Less:
        case Op::Greater:
        case Op::LessEqual:
        case Op::GreaterEqual:
        case Op::Equal:
        case Op::NotEqual:
            return Compare(op, form);
        case Op::And:
            Arity(form, 2);
            // The C++ operator short-circuits, so the second argument, with any effects it has, is
            // skipped when the first is zero. In the same way || skips it when the first is
            // nonzero.
            return Number(Truth(a[1]) && Truth(a[2]) ? 1 : 0);
        case Op::Or:
            Arity(form, 2);
            return Number(Truth(a[1]) || Truth(a[2]) ? 1 : 0);
        case Op::Not:
            Arity(form, 1);
            return Number(Truth(a[1]) ? 0 : 1);
        case Op::Insert:
            Insert(form);
            return Number(0);
        case Op::TrackSelect: {
            Arity(form, 2);
            // Evaluated in a statement of its own, because C++ does not fix the order in which the
            // arguments of one call are evaluated.
            const int64_t select = NumberArg(form, 1);
            m_host.TrackSelect(select != 0, static_cast<int>(RangedArg(form, 2, "track", 0, 255)));
            return Number(0);
        }
        case Op::EditPaste:
            Arity(form, 1);
            m_host.EditPaste(static_cast<int32_t>(NumberArg(form, 1)));
            return Number(0);
        case Op::FileMerge:
            Arity(form, 1);
            m_host.FileMerge(StringArg(form, 1));
            return Number(0);
        case Op::DllCall:
            return DllCall(form);
        case Op::Message: {
            Arity(form, 1, SIZE_MAX);
            // The parts are joined without separators, and numbers are written in decimal:
            // (message "n=" 5) gives n=5. The host gets the text once all parts have been
            // evaluated.
            std::string text;
            for (size_t i = 1; i < a.size(); ++i) {
                const Value v = Eval(a[i]);
                text += v.isString ? v.text : std::to_string(v.number);
            }
            m_host.Message(text);
            return Number(0);
        }
        case Op::Exit:
            Arity(form, 0);
            throw ExitRequest{};
        }
        // Each case above returns or throws, so this is reached only by a value outside the
        // enumeration.
        Fail(form, "unknown function");
    }

    // Expects one of the five compound operators; ModAssign is the one left to the default.
    static Op CompoundBase(Op op) {
        switch (op) {
        case Op::AddAssign:
            return Op::Add;
        case Op::SubAssign:
            return Op::Sub;
        case Op::MulAssign:
            return Op::Mul;
        case Op::DivAssign:
            return Op::Div;
        default:
            return Op::Mod;
        }
    }

    // Any nonzero number is true. A string has no truth value, not even an empty one.
    bool Truth(const Node& node) {
        const Value v = Eval(node);
        if (v.isString)
            Fail(node, "expected a number, not a string");
        return v.number != 0;
    }

    // Both operands are cut to 32 unsigned bits, where addition, subtraction and multiplication
    // wrap without undefined behavior and give the same bits for signed and unsigned numbers. The
    // sign matters only for division, remainder and reading the result back: 5 - 7 is -2, but
    // 4294967294 when either side is a dword.
    Value Arithmetic(Op op, const Value& left, const Value& right, const Node& form) {
        if (left.isString || right.isString)
            Fail(form, "arithmetic needs numbers, not strings");
        const bool dword = left.isDword || right.isDword;
        const auto x = static_cast<uint32_t>(left.number);
        const auto y = static_cast<uint32_t>(right.number);
        uint32_t r = 0;
        switch (op) {
        case Op::Add:
            r = x + y;
            break;
        case Op::Sub:
            r = x - y;
            break;
        case Op::Mul:
            r = x * y;
            break;
        default: {
            // Serves / and % alike and has to come before both branches, since integer division by
            // zero is undefined in C++.
            if (y == 0)
                Fail(form, "division by zero");
            if (dword) {
                r = op == Op::Div ? x / y : x % y;
            } else {
                // In 64 bits, so that -2147483648 / -1 wraps instead of trapping.
                const int64_t sx = static_cast<int32_t>(x);
                const int64_t sy = static_cast<int32_t>(y);
                r = static_cast<uint32_t>(op == Op::Div ? sx / sy : sx % sy);
            }
        }
        }
        return dword ? Number(r, true) : Number(static_cast<int32_t>(r));
    }

    Value Compare(Op op, const Node& form) {
        Arity(form, 2);
        const Value l = Eval(form.items[1]);
        const Value r = Eval(form.items[2]);
        if (l.isString != r.isString)
            Fail(form, "cannot compare a string with a number");
        if (l.isString && op != Op::Equal && op != Op::NotEqual)
            Fail(form, "strings can only be compared with == and !=");
        // Negative, zero or positive, for strings and numbers alike. Numbers are compared in 64
        // bits, so an int of -1 is less than a dword of 4294967295 although their 32 bits are the
        // same.
        const int order = l.isString              ? l.text.compare(r.text)
                          : (l.number < r.number) ? -1
                                                  : (l.number > r.number);
        bool result = false;
        switch (op) {
        case Op::Less:
            result = order < 0;
            break;
        case Op::Greater:
            result = order > 0;
            break;
        case Op::LessEqual:
            result = order <= 0;
            break;
        case Op::GreaterEqual:
            result = order >= 0;
            break;
        case Op::Equal:
            result = order == 0;
            break;
        default:
            result = order != 0;
        }
        return Number(result ? 1 : 0);
    }

    Value Switch(const Node& form) {
        const std::vector<Node>& a = form.items;
        // The count includes the head, so complete pairs make it even: (switch x 1 a 2 b) has 6
        // items.
        if (a.size() < 4 || a.size() % 2 != 0)
            Fail(form, "switch takes a value and pairs of case value and expression");
        const Value subject = Eval(a[1]);
        // Case values are evaluated in order until one matches, and only the expression of that
        // pair runs. Values after the match are not evaluated, so a type mismatch there goes
        // unnoticed. Without a match the result is 0.
        for (size_t i = 2; i < a.size(); i += 2) {
            const Value candidate = Eval(a[i]);
            if (candidate.isString != subject.isString)
                Fail(a[i], "case value and switch value differ in type");
            if (subject.isString ? candidate.text == subject.text
                                 : candidate.number == subject.number)
                return Eval(a[i + 1]);
        }
        return Number(0);
    }

    const std::string& VariableName(const Node& form) const {
        const Node& name = form.items[1];
        if (name.kind != NodeKind::Symbol)
            Fail(form, "expected a variable name");
        return name.text;
    }

    // Declaring a name again with the same type assigns the new value; another type is an error. A
    // new variable is added after its initial value has been evaluated, so a first (int x x) fails
    // with unknown variable x.
    Value Declare(const Node& form, VarType type) {
        Arity(form, 2);
        const std::string& name = VariableName(form);
        const auto found = m_vars.find(name);
        if (found != m_vars.end() && found->second.type != type)
            Fail(form, name + " is already declared as " + TypeName(found->second.type));
        const Value initial = Eval(form.items[2]);
        if (found == m_vars.end())
            m_vars.emplace(name, Variable{type, 0, {}});
        return Store(form, initial);
    }

    // Returns what the variable now holds, not what was passed in: with an int x, (= x 40000)
    // yields -25536. Assignment never changes a variable's type, and strings and numbers are not
    // converted into each other.
    Value Store(const Node& form, const Value& value) {
        const std::string& name = VariableName(form);
        const auto found = m_vars.find(name);
        if (found == m_vars.end())
            Fail(form, "unknown variable " + name);
        Variable& var = found->second;
        if ((var.type == VarType::String) != value.isString)
            Fail(form, var.type == VarType::String ? name + " is a string variable"
                                                   : "expected a number, not a string");
        if (value.isString) {
            var.text = value.text;
            return value;
        }
        var.number = WrapTo(var.type, value.number);
        return Number(var.number, var.type == VarType::Dword);
    }

    void Insert(const Node& form) {
        const std::vector<Node>& a = form.items;
        // The size is tested before a[3] is read. The kind is a bare word that is not evaluated,
        // so a variable cannot supply it.
        if (a.size() < 4 || a[3].kind != NodeKind::Symbol)
            Fail(form, "insert takes a time, a channel, an event kind and its data");
        Event event;
        event.tick = static_cast<uint32_t>(RangedArg(form, 1, "time", 0, UINT32_MAX));
        event.channel = static_cast<int>(RangedArg(form, 2, "channel", 0, 15));
        const std::string& kind = a[3].text;
        if (kind == "CONTROL") {
            // The five are time, channel, kind, controller number and controller value.
            Arity(form, 5);
            event.kind = EventKind::Control;
            event.data1 = static_cast<int>(RangedArg(form, 4, "controller number", 0, 127));
            event.data2 = static_cast<int>(RangedArg(form, 5, "controller value", 0, 127));
        } else if (kind == "WHEEL") {
            Arity(form, 4);
            event.kind = EventKind::Wheel;
            // The 14-bit MIDI wheel range centered on 0, so 0 means no bend.
            event.data1 = static_cast<int>(RangedArg(form, 4, "wheel value", -8192, 8191));
        } else if (kind == "CHANAFT") {
            Arity(form, 4);
            event.kind = EventKind::ChanAft;
            event.data1 = static_cast<int>(RangedArg(form, 4, "pressure", 0, 127));
        } else if (kind == "NOTE" || kind == "KEYAFT" || kind == "PATCH") {
            Fail(form, "event kind " + kind + " is not supported by this host");
        } else {
            Fail(form, "unknown event kind " + kind);
        }
        // Reached only after the checks above have passed, so a failing form inserts nothing.
        m_host.Insert(event);
    }

    Value DllCall(const Node& form) {
        Arity(form, 2, SIZE_MAX);
        const std::string library = StringArg(form, 1);
        const std::string function = StringArg(form, 2);
        std::vector<int32_t> args;
        // Going through uint32_t keeps the low 32 bits, so a dword of 4294967295 is passed as -1.
        // The call's result comes back as a signed number, not a dword.
        for (size_t i = 3; i < form.items.size(); ++i)
            args.push_back(static_cast<int32_t>(static_cast<uint32_t>(NumberArg(form, i))));
        return Number(m_host.DllCall(library, function, args));
    }

    const Program& m_program;
    CalHost& m_host;
    std::unordered_map<std::string, Variable> m_vars;
};

} // namespace

// Both forms run in one Evaluator and one try block, so an exit in the prolog also skips the
// epilog. A CalError is not caught here and reaches the caller.
void RunProgram(const Program& program, CalHost& host) {
    Evaluator evaluator(program, host);
    try {
        if (const Node* prolog = program.At(Program::kProlog))
            evaluator.Eval(*prolog);
        if (const Node* epilog = program.At(Program::kEpilog))
            evaluator.Eval(*epilog);
    } catch (const ExitRequest&) {
    }
}

} // namespace curvio::cal
