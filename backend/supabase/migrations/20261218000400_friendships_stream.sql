-- Changes of friendships reach both parties, so that a request or an answer shows on the other
-- side without waiting for a refresh. Row-level security lets each see their own relations alone.
alter publication supabase_realtime add table public.friendships;
