package org.mirasbigday;

/** An imperfect host on purpose: one method throws, and mainScreenFalse is missing. */
final class MiraActivity {
    static MiraActivity hideMore() { return noted("hideMore"); }
    static MiraActivity mainScreenTrue() { return noted("mainScreenTrue"); }
    static MiraActivity getInstance() { return noted("getInstance"); }
    static void call_multilang(String index) { noted("call_multilang " + index); }

    static MiraActivity showMore() {
        noted("showMore");
        throw new IllegalStateException("no promotion today");
    }

    private static MiraActivity noted(String call) {
        HostTest.calls.add(call);
        return new MiraActivity();
    }
}
