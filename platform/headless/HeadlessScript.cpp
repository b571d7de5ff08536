/*
 * Reads the script text line by line into commands for the runner. A line starts either with await
 * and a class name or with a frame followed by a verb and its arguments; small helpers read the
 * frame and the coordinates. The first bad line ends the parse, and the result then holds an error
 * and no commands. Whether frames are in sensible order is not judged here, as that shows only
 * when the script runs.
 */
#include "platform/headless/HeadlessScript.h"

#include <cmath>
#include <sstream>
#include <string_view>

namespace platform {

namespace {

// "120" means frame 120 and "+5" five frames after the previous line. "+0" is accepted but "0" is
// not, since frames count from 1.
bool readFrame(const std::string& word, ScriptCommand& command) {
    std::string digits = word;
    command.when = ScriptCommand::When::AtFrame;
    if (!digits.empty() && digits.front() == '+') {
        command.when = ScriptCommand::When::AfterPrevious;
        digits.erase(0, 1);
    }
    // The length is checked before the conversion, so std::stol gets at most nine digits and
    // cannot overflow. Leading zeros count towards the nine.
    if (digits.empty() || digits.size() > std::to_string(kLastScriptFrame).size() ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    command.frame = std::stol(digits);
    return command.when == ScriptCommand::When::AfterPrevious || command.frame >= 1;
}

bool readCoordinate(std::istringstream& words, float& value) {
    std::string word;
    if (!(words >> word)) {
        return false;
    }
    std::istringstream number(word);
    number >> value;
    // Nothing may follow the number, so "12px" is refused. fail() has to be asked first: reading
    // "12" already reaches the end of the stream, and peek() would then set the fail bit itself.
    return !number.fail() && number.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

} // namespace

ParsedScript parseScript(const std::string& text) {
    ParsedScript parsed;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // compare() copes with a text shorter than the mark; it just does not match.
    const bool marked = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
    std::istringstream lines(marked ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank lines and comments are counted too, so messages give the line number an editor
        // shows.
        ++number;
        const auto fail = [&](const std::string& why) {
            parsed.error = "line " + std::to_string(number) + ": " + why;
            // Commands read so far are dropped, so a caller never gets half a script alongside an
            // error.
            parsed.commands.clear();
            return parsed;
        };
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.front() == '#') {
            continue;
        }
        ScriptCommand command;
        command.line = number;
        if (first == "await") {
            command.kind = ScriptCommand::Kind::Await;
            if (!(words >> command.className)) {
                return fail("await needs a class name");
            }
        } else {
            if (!readFrame(first, command)) {
                const std::string last = std::to_string(kLastScriptFrame);
                return fail("expected a frame from 1 to " + last + ", +N with N from 0 to " + last +
                            ", or await, not '" + first + "'");
            }
            std::string verb;
            // With no verb on the line the string stays empty and falls through to the error
            // below.
            words >> verb;
            if (verb == "tap") {
                command.kind = ScriptCommand::Kind::Tap;
                if (!readCoordinate(words, command.point.x) ||
                    !readCoordinate(words, command.point.y)) {
                    return fail("tap needs two numbers, X and Y");
                }
            } else if (verb == "screenshot") {
                command.kind = ScriptCommand::Kind::Screenshot;
                if (!(words >> command.file) || command.file.front() == '#') {
                    return fail("screenshot needs a file name");
                }
            } else if (verb == "background") {
                command.kind = ScriptCommand::Kind::Background;
            } else if (verb == "foreground") {
                command.kind = ScriptCommand::Kind::Foreground;
            } else {
                return fail("expected tap, screenshot, background or foreground, not '" + verb +
                            "'");
            }
        }
        std::string extra;
        // A comment may end a line, as in "10 tap 400 300 # start". File names are read as one
        // word, so a space in one ends up here as an error.
        if (words >> extra && extra.front() != '#') {
            return fail("unexpected '" + extra + "' at the end");
        }
        parsed.commands.push_back(command);
    }
    return parsed;
}

} // namespace platform
