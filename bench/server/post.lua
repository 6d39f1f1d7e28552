-- One POST with the app's headers and an empty JSON body, to the path wrk was given.
-- TOKEN holds the bearer token.
wrk.method = "POST"
wrk.body = "{}"
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TOKEN")
