// The JavaScript FIGlet library's textSync per call, for the same two texts the
// Python report draws: "Hello", and a 100-character line at width 80. Prints
// JSON of seconds.
import figlet from "figlet";

const LINE = ("Dot matrix art for a terminal greeting, a README header or a chat message: " +
    "any font, any script at all").slice(0, 100);

function perCall(draw) {
    draw();
    let calls = 1;
    for (;;) {
        const begin = process.hrtime.bigint();
        for (let i = 0; i < calls; ++i) draw();
        const seconds = Number(process.hrtime.bigint() - begin) / 1e9;
        if (seconds > 0.2) return seconds / calls;
        calls *= 2;
    }
}

function best(draw) {
    return Math.min(...Array.from({length: 5}, () => perCall(draw)));
}

console.log(JSON.stringify({
    hello: best(() => figlet.textSync("Hello")),
    line: best(() => figlet.textSync(LINE, {width: 80, whitespaceBreak: true})),
}));
