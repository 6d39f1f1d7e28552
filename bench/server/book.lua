-- Bookings of seats that are still free: BOOK_PATHS names a file with one booking path a
-- line; each thread takes every n-th line from its own start, so no two requests ask for
-- the same seat, and stops when its share is used up, so the run measures bookings rather
-- than refusals of taken seats. The number of wrk threads follows "--" on wrk's command
-- line. Counts bookings made and refusals.
local threads = {}
local counter = 0

-- wrk keeps its clock to itself; a thread stopping early needs the wall time of it.
local function now()
    local pipe = io.popen("date +%s.%N")
    local seconds = tonumber(pipe:read("*l"))
    pipe:close()
    return seconds
end

function setup(thread)
    thread:set("id", counter)
    counter = counter + 1
    table.insert(threads, thread)
end

function init(args)
    paths = {}
    for line in io.lines(os.getenv("BOOK_PATHS")) do
        paths[#paths + 1] = line
    end
    step = tonumber(args[1]) or 1
    next_index = id + 1
    booked = 0
    refused = 0
    share = math.floor((#paths - id + step - 1) / step)
    started = now()
    finished = 0
    wrk.method = "POST"
    wrk.body = "{}"
    wrk.headers["Content-Type"] = "application/json"
    wrk.headers["Authorization"] = "Bearer " .. os.getenv("TOKEN")
end

function request()
    local path = paths[((next_index - 1) % #paths) + 1]
    next_index = next_index + step
    return wrk.format(nil, path)
end

function response(status, headers, body)
    if status == 200 and body:find('"bookingId"', 1, true) then
        booked = booked + 1
    else
        refused = refused + 1
    end
    if booked + refused >= share and finished == 0 then
        finished = now()
        wrk.thread:stop()
    end
end

function done(summary, latency, requests)
    local made, no, first, last = 0, 0, nil, 0
    for _, thread in ipairs(threads) do
        made = made + thread:get("booked")
        no = no + thread:get("refused")
        local started = thread:get("started")
        local finished = thread:get("finished")
        if finished == 0 then
            finished = started + summary.duration / 1e6
        end
        first = first and math.min(first, started) or started
        last = math.max(last, finished)
    end
    -- wrk's own requests per second counts the whole duration, also after the stop.
    io.write(string.format("bookings made: %d, refused: %d, in %.1f s\n", made, no, last - first))
    io.write(string.format("booking rate: %.2f\n", (made + no) / (last - first)))
end
