/*
 * Runs HTTP fetches and bare connection attempts side by side on one libcurl multi handle, without
 * blocking. `start` adds a transfer's easy handle to it, `perform` moves the transfers on and
 * reports the ended ones through `finish`, and `receive` gathers the body in between. Each
 * `Transfer` shares ownership of the session, because its destructor still needs the multi handle.
 */
#include "engine/net/transfer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr long maxRedirects = 5;
constexpr const char* protocols = "http,https";

/// Parsing the system's whole bundle of certificates takes several frames. Its folder holds the same ones,
/// and only the one that is needed is read from there.
void preferCertificateFolder(CURL* easy) {
    const char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    // Without a default folder the bundle stays set, so certificates can still be checked.
    if (folder) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

}  // namespace

CurlSession::CurlSession() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
    if (!multi) throw std::runtime_error("Cannot start libcurl");
}

CurlSession::~CurlSession() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlSession::perform() {
    int remaining = 0;
    curl_multi_perform(multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        // Leads from libcurl's handle back to the `Transfer` that `start` stored in it. `finish`
        // only records the result, so no handle is added or removed during this loop.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode result = message->data.result;
        static_cast<Transfer*>(transfer)->finish(result == CURLE_OK, result == CURLE_FILESIZE_EXCEEDED);
    }
}

Transfer::Transfer(std::shared_ptr<CurlSession> owner) : session(std::move(owner)), easy(curl_easy_init()) {}

Transfer::~Transfer() {
    // The easy handle must leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(session->multi, easy);
    curl_easy_cleanup(easy);
}

void Transfer::fetch(const std::string& url, Millis timeout, std::size_t maxBytes) {
    // Kept for `receive` as well, since an answer need not announce its length.
    byteLimit = maxBytes;
    // So that an answer that announces more ends before any of it comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    preferCertificateFolder(easy);
    start(url, timeout);
}

void Transfer::connect(const std::string& host, int port, Millis timeout) {
    connectOnly = true;
    curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    const bool isIpv6 = host.find(':') != std::string::npos;
    start(fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, port), timeout);
}

void Transfer::start(const std::string& url, Millis timeout) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeout.count())));  // 0 would mean never
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // Without this, ending a transfer waits for its name lookup, however long that takes.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A handle that can't be added counts as ended without success, so its request fails instead
    // of waiting for ever.
    ended = curl_multi_add_handle(session->multi, easy) != CURLM_OK;
}

void Transfer::finish(bool complete, bool isOverBound) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    ended = true;
    // Keeps what `receive` may have set, as its refusal reaches here as a write error and not as
    // an exceeded size.
    tooLarge = tooLarge || isOverBound;
    // Any 2xx status will do: 204 / 100 is 2, while 404 / 100 is 4 and fails. A bare connection
    // has no status to judge.
    succeeded = complete && (connectOnly || status / 100 == 2);
}

std::optional<std::string> Transfer::takeBody() {
    if (!succeeded) return std::nullopt;
    // Moves the body out, so it can be taken only once.
    return std::move(body);
}

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Tested before appending, so the body never outgrows its bound: with 8 of 10 bytes held, 2
    // more fit, but 3 end the transfer. libcurl passes an element size of 1, so `count` is in
    // bytes.
    if (transfer.body.size() + count > transfer.byteLimit) {
        transfer.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(bytes, count);
    return count;
}

}  // namespace engine
