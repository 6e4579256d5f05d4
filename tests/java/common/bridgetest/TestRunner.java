package bridgetest;

import java.util.ArrayList;
import java.util.List;

/** A small runner: named checks in order, a "N passed, N failed" line, and the exit status. */
public final class TestRunner {
    public interface Body {
        void run() throws Exception;
    }

    private static final class Case {
        final String name;
        final Body body;

        Case(String name, Body body) {
            this.name = name;
            this.body = body;
        }
    }

    private final List<Case> cases = new ArrayList<>();

    public void test(String name, Body body) {
        cases.add(new Case(name, body));
    }

    /** Runs the cases in the order they were added (later ones build on earlier state) and exits. */
    public void runAndExit() {
        int passed = 0;
        int failed = 0;
        for (Case c : cases) {
            Native.clearLog();
            Calls.clear();
            try {
                c.body.run();
                passed++;
                System.out.println("PASS " + c.name);
            } catch (Throwable failure) {
                failed++;
                System.out.println("FAIL " + c.name + ": " + failure);
                System.out.print(Native.logLines());
            }
        }
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    public static void check(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }

    public static void equal(Object expected, Object actual, String what) {
        if (expected == null ? actual != null : !expected.equals(actual))
            throw new AssertionError(what + ": expected <" + expected + "> but was <" + actual + ">");
    }

    public static void logged(String line) {
        check(Native.logCount(line) > 0, "log line \"" + line + "\" missing");
    }
}
