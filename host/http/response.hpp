// What a handler sees of a request, and the writer it answers through.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace http {

struct Request {
    std::string_view method;
    std::string_view target;    // as received
    std::string_view path;      // percent-decoded
    std::string_view rawQuery;  // after "?", still encoded; empty when none
};

// Collects one response: status, header fields and body. The body is either a
// reference to bytes with static lifetime (writeStatic) or an owned copy.
// A writer is reused from request to request on a connection, so its buffers
// keep their capacity.
class ResponseWriter {
public:
    // Replaces a field (names compare without case); ignored once the header is written.
    void setHeader(std::string_view name, std::string_view value);
    std::optional<std::string_view> header(std::string_view name) const;

    // The status; the first call wins, later ones are ignored.
    void writeHeader(int status);

    // Appends a copy of `bytes` to the body.
    void write(std::string_view bytes);
    // Appends `bytes`, which must stay valid for the rest of the run (asset
    // files, literals), without copying them.
    void writeStatic(std::string_view bytes);

    // Settles what the handler left open: status 200, and a sniffed
    // Content-Type when none was set and the body is not empty.
    void finish();

    int status() const { return status_ == 0 ? 200 : status_; }
    std::string_view body() const;

    struct Field {
        std::string_view name;
        std::string_view value;
    };
    // Visits the fields in the order they were first set.
    template <class F>
    void forEachHeader(F&& f) const
    {
        for (const Slot& s : fields_) f(Field{view(s.name), view(s.value)});
    }

    void reset();

private:
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    struct Slot {
        Span name;
        Span value;
    };
    Span store(std::string_view s);
    std::string_view view(Span s) const { return std::string_view(arena_).substr(s.offset, s.size); }
    Slot* find(std::string_view name);
    const Slot* find(std::string_view name) const;

    int status_ = 0;
    std::string arena_;  // field names and values
    std::vector<Slot> fields_;
    std::string_view static_;  // body when it is one static block
    std::string owned_;        // body otherwise
    bool usesOwned_ = false;
};

using Handler = std::function<void(ResponseWriter&, const Request&)>;

// The standard not-found reply.
void notFound(ResponseWriter& w);

// A redirect to `url` with `status`; a GET also gets a short HTML body.
void redirect(ResponseWriter& w, const Request& r, std::string_view url, int status);

std::string_view statusText(int status);

bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace http
