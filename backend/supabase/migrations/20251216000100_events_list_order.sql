-- The app reads a user's events page by page in its list's order: latest start first, then by
-- id. An index in that very order lets a page at any offset walk to its rows instead of sorting
-- all the user's events for each page. It serves the ranges of starts that the index on
-- (user_id, start_at) served, so it takes that index's place.
create index events_user_start_id on public.events (user_id, start_at desc, id);
drop index public.events_user_start;
