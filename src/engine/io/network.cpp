/*
 * Turns a `get` into a saved document, writing the body from the answer's callback.
 */
#include "engine/io/network.h"

#include "engine/base/callback.h"
#include "engine/io/documents.h"

namespace quibbel {

// `documents` is captured by reference, so it must outlive the request.
void Network::download(const std::string& url, Documents& documents, std::string name,
                       std::function<void(bool saved)> onDone) {
  get(url, [&documents, file = std::move(name),
            report = std::move(onDone)](const HttpResponse& response) {
    callIfSet(report, response.ok() && documents.write(file, response.body));
  });
}

}  // namespace quibbel
