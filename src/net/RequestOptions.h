#pragma once
// How one request travels: the options of the transport (HttpBehaviour::Request, RequestForLua)
// and of the typed queue (NimblyHttpWrapper::NimblyHttpRequest), written with designated
// initialisers, e.g. {.er = true, .dr = true, .showLoading = false}; a member left out keeps its
// default.
struct RequestOptions {
  bool er = true;            // encipher the request under the session key
  bool dr = true;            // decipher the reply under the session key
  bool showLoading = true;   // show the loading indicator (and the queue's busy collider)
  bool retry = true;         // a network failure opens the retry dialog, which sends it again
  bool includeOther = true;  // the header "IncludeOther" is "True"
  bool isRetrying = false;   // the retry dialog's re-send: the header "Retry" is "True"
  // The typed queue's own exchange (set by the queue, never by a caller): only the end of such an
  // exchange releases the queue's in-flight flag (HttpBehaviour::EndingExchangeHoldsQueue).
  bool holdsQueue = false;
};
