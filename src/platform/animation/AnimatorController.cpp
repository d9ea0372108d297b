/*
 * Turns the JSON text of an animation controller into a checked table of states and transitions,
 * and answers lookups on it. Text flows from LoadFile to Parse to Build, which throws at the first
 * problem; Parse turns that into an error string, so a caller gets either a complete controller or
 * a message. States are linked by their index in the states vector, so all of them are read before
 * any name is resolved, and reordering the vector later would break those links.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/core/Files.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {
using nlohmann::json;

// Carries a message that says what is wrong but not in which source; Parse catches it as a
// std::exception and puts the source name in front.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lengths, speeds and fades beyond this are typing errors, and keep the state machine's sums
// far from a float's limits.
constexpr int kMaxSeconds = 3600;

// Only a missing key takes the fallback; a key set to null is present but not a number, so it
// throws. Both 0 and kMaxSeconds itself are accepted.
float NonNegative(const json& o, const char* key, float fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_number()) throw LoadError(where + ": \"" + key + "\" must be a number");
    // Checked as a double: a value beyond a float's range must not reach the conversion.
    const double v = o[key].get<double>();
    if (!std::isfinite(v) || v < 0) throw LoadError(where + ": \"" + key + "\" must be 0 or more");
    if (v > kMaxSeconds)
        throw LoadError(where + ": \"" + key + "\" must be at most " + std::to_string(kMaxSeconds));
    return static_cast<float>(v);
}

std::string Text(const json& o, const char* key, const std::string& where) {
    // The order of the tests matters: operator[] on a const object requires the key to exist, and
    // reading another type as a string would throw the library's error, which lacks the context in
    // where.
    if (!o.contains(key) || !o[key].is_string() || o[key].get<std::string>().empty())
        throw LoadError(where + ": \"" + key + "\" must be a non-empty string");
    return o[key].get<std::string>();
}

int StateIndex(const AnimatorController& c, const std::string& name, const std::string& where) {
    const int i = c.FindState(name);
    if (i < 0) throw LoadError(where + ": state \"" + name + "\" does not exist");
    return i;
}

// A missing key and an empty array both give an empty list, which AppliesFrom treats as no
// restriction.
std::vector<int> StateList(const AnimatorController& c, const json& o, const char* key,
                           const std::string& where) {
    std::vector<int> out;
    if (!o.contains(key)) return out;
    if (!o[key].is_array()) throw LoadError(where + ": \"" + key + "\" must be a list of states");
    for (const json& s : o[key]) {
        if (!s.is_string()) throw LoadError(where + ": \"" + key + "\" must list state names");
        out.push_back(StateIndex(c, s.get<std::string>(), where));
    }
    return out;
}

AnimatorController Build(const json& doc) {
    if (!doc.is_object()) throw LoadError("the top level must be an object");
    AnimatorController c;
    c.name = Text(doc, "name", "controller");
    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        throw LoadError("\"states\" must be a non-empty list");
    for (const json& s : doc["states"]) {
        if (!s.is_object()) throw LoadError("every state must be an object");
        AnimatorState st;
        st.name = Text(s, "name", "a state");
        const std::string where = "state \"" + st.name + "\"";
        // Tested before the push, so a state cannot match itself. FindState returns the first
        // match, so a second state of the same name could never be reached by name.
        if (c.FindState(st.name) >= 0) throw LoadError(where + " is defined twice");
        st.clip = Text(s, "clip", where);
        st.length = NonNegative(s, "length", 1.0f, where);
        // NonNegative lets 0 through, and a tiny positive double such as 1e-60 has become 0 in the
        // conversion to float; testing the stored value catches both.
        if (!(st.length > 0)) throw LoadError(where + ": \"length\" must be more than 0");
        st.speed = NonNegative(s, "speed", 1.0f, where);
        if (s.contains("loop") && !s["loop"].is_boolean())
            throw LoadError(where + ": \"loop\" must be true or false");
        st.loop = s.value("loop", false);
        st.exitFade = NonNegative(s, "exitFade", 0.0f, where);
        c.states.push_back(st);
    }
    // Exits name other states: resolved once all exist.
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        // The same index fits both lists because the first pass pushed exactly one state per array
        // element, in order.
        const json& s = doc["states"][i];
        const std::string where = "state \"" + c.states[i].name + "\"";
        if (s.contains("exit")) {
            if (!s["exit"].is_string()) throw LoadError(where + ": \"exit\" must be a state name");
            c.states[i].exit = StateIndex(c, s["exit"].get<std::string>(), where);
            if (c.states[i].loop) throw LoadError(where + " loops, so it cannot have an exit");
        }
    }
    c.defaultState = StateIndex(c, Text(doc, "default", "controller"), "\"default\"");
    if (doc.contains("transitions")) {
        if (!doc["transitions"].is_array()) throw LoadError("\"transitions\" must be a list");
        for (const json& t : doc["transitions"]) {
            if (!t.is_object()) throw LoadError("every transition must be an object");
            AnimatorTransition tr;
            tr.trigger = Text(t, "trigger", "a transition");
            const std::string where = "transition \"" + tr.trigger + "\"";
            tr.to = StateIndex(c, Text(t, "to", where), where);
            tr.fade = NonNegative(t, "fade", 0.0f, where);
            tr.from = StateList(c, t, "from", where);
            tr.except = StateList(c, t, "except", where);
            // Tests the resolved lists, not the keys: an empty "from" beside a filled "except" is
            // accepted.
            if (!tr.from.empty() && !tr.except.empty())
                throw LoadError(where + ": give \"from\" or \"except\", not both");
            c.transitions.push_back(std::move(tr));
        }
    }
    return c;
}
}  // namespace

// A filled from decides alone. Otherwise, with except holding 1, state 0 gives true and state 1
// false; with both lists empty every state gives true.
bool AnimatorTransition::AppliesFrom(int state) const {
    if (!from.empty()) return std::find(from.begin(), from.end(), state) != from.end();
    return std::find(except.begin(), except.end(), state) == except.end();
}

int AnimatorController::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return int(i);
    return -1;
}

bool AnimatorController::HasTrigger(const std::string& trigger) const {
    return std::any_of(transitions.begin(), transitions.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

// Triggers used in the order shoot, idle, shoot come out as shoot, idle.
std::vector<std::string> AnimatorController::Triggers() const {
    std::vector<std::string> out;
    for (const auto& t : transitions)
        if (std::find(out.begin(), out.end(), t.trigger) == out.end()) out.push_back(t.trigger);
    return out;
}

AnimatorController::LoadResult AnimatorController::Parse(const std::string& text,
                                                         const std::string& source) {
    LoadResult result;
    try {
        const json doc = json::parse(text);
        // Assigned only once Build has returned, so controller stays null on each error path. The
        // handlers below run from the most derived exception type to the base; std::exception
        // placed first would take them all.
        result.controller = std::make_shared<const AnimatorController>(Build(doc));
    } catch (const json::parse_error& e) {
        result.error = source + ": not valid JSON (" + e.what() + ")";
    } catch (const json::exception& e) {
        // A number the library cannot hold (1e400), a value of an unexpected type.
        result.error = source + ": not a usable controller (" + e.what() + ")";
    } catch (const std::exception& e) {
        result.error = source + ": " + e.what();
    }
    return result;
}

AnimatorController::LoadResult AnimatorController::LoadFile(const std::string& path) {
    const FileRead file = ReadRegularFile(path);
    if (!file.ok()) return LoadResult{nullptr, file.error};
    return Parse(file.text, path);
}

}  // namespace platform
