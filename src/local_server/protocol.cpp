/*
 * Turns a posted form into a Request, and a Reply into the text of a response. A request is undone
 * in the order form fields, base64, optional inflation, scramble, JSON; a reply is built the
 * opposite way and is always deflated. The same scramble function and key serve both directions.
 */
#include "local_server/protocol.h"

#include <httplib.h>

#include "platform/codec/base64.h"
#include "platform/codec/compression.h"
#include "platform/codec/scramble.h"

namespace local_server {
namespace {

json::Object wrap(json::Object fields) {
    return {{"params", std::move(fields)}};
}

std::optional<std::string> readScrambledText(const std::string& form) {
    httplib::Params fields;
    httplib::detail::parse_query_text(form, fields);
    const auto compressed = fields.find("c");
    const auto query = fields.find("q");
    if (compressed == fields.end() || query == fields.end()) return std::nullopt;

    auto bytes = platform::base64Decode(query->second);
    if (compressed->second == "0") return bytes;
    // Tests the decoded bytes before using them, as broken base64 leaves none. The limit is needed
    // again here because a small body can inflate to far more than 4 MiB.
    if (compressed->second == "1" && bytes) return platform::inflateBytes(*bytes, kMaxRequestSize);
    return std::nullopt;
}

}  // namespace

Reply Reply::with(Record record, json::Object fields) {
    Reply reply;
    reply.add(record, std::move(fields));
    return reply;
}

Reply Reply::refusal(Refusal refusal) {
    Reply reply;
    // A refusal carries "ret" in place of "server_cmd", so it cannot go through add().
    reply.records.push_back(wrap({{"ret", refusal}}));
    reply.accepted = false;
    return reply;
}

Reply Reply::error(Error error, const std::string& reason) {
    Reply reply = with(Record::Error, {{"error_code", error}, {"reason", reason}});
    reply.accepted = false;
    return reply;
}

void Reply::add(Record record, json::Object fields) {
    fields["server_cmd"] = record;
    records.push_back(wrap(std::move(fields)));
}

std::optional<Request> decodeRequest(const std::string& form, std::string_view key) {
    auto scrambled = readScrambledText(form);
    if (!scrambled) return std::nullopt;
    const json::Value message = json::Deserialize(platform::scramble(std::move(*scrambled), key));
    const json::Value& header = message["m"];
    // Turns away a message of the wrong shape. The command number is not compared with the
    // enumerators, so whoever handles the Request must expect one that has no name.
    if (!header["c"].isInt() || !header["user_id"].isString() || !message["p"].isObject()) return std::nullopt;
    return Request{static_cast<Command>(header["c"].asInt()), header["user_id"].asString(), message["p"]};
}

std::string encodeReply(const Reply& reply, std::string_view key) {
    return platform::base64Encode(platform::deflateBytes(platform::scramble(json::Serialize(reply.records), key)));
}

}  // namespace local_server
