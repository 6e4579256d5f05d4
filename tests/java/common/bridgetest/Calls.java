package bridgetest;

import java.util.ArrayList;
import java.util.List;

/** What the doubles of the Java part received, in order, from any thread. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();
    private static final List<Object> receivers = new ArrayList<>();
    private static final List<String> threads = new ArrayList<>();
    private static String throwIn;

    private Calls() {}

    /** Records a call; throws when a test asked the method of that name to throw once. */
    public static synchronized void record(Object receiver, String call) {
        calls.add(call);
        receivers.add(receiver);
        threads.add(Thread.currentThread().getName());
        if (throwIn != null && call.startsWith(throwIn + "(")) {
            throwIn = null;
            throw new IllegalStateException("double told to throw in " + call);
        }
    }

    public static synchronized void throwNextIn(String method) {
        throwIn = method;
    }

    public static synchronized void clear() {
        calls.clear();
        receivers.clear();
        threads.clear();
        throwIn = null;
    }

    /** The calls so far joined by spaces. */
    public static synchronized String joined() {
        return String.join(" ", calls);
    }

    public static synchronized String last() {
        return calls.isEmpty() ? null : calls.get(calls.size() - 1);
    }

    public static synchronized Object lastReceiver() {
        return receivers.isEmpty() ? null : receivers.get(receivers.size() - 1);
    }

    public static synchronized String lastThread() {
        return threads.isEmpty() ? null : threads.get(threads.size() - 1);
    }
}
