-- The project as a whole: every procedure the app calls, access rules on every table, grants,
-- the change stream publication and the session time zone.
begin;

create temporary table app_procedures (name text) on commit drop;
insert into app_procedures values
  ('set_my_birthday'), ('delete_my_account'), ('my_deletion_requested_at'), ('cancel_account_deletion'),
  ('my_friendships'), ('request_friend'), ('respond_friend_request'), ('friend_events'),
  ('my_conversations'), ('my_group_conversations'), ('get_or_create_dm'), ('send_message'), ('send_event_card'),
  ('delete_message'), ('pin_message'), ('unpin_message'), ('mark_conversation_read'),
  ('create_group'), ('leave_group'), ('rename_group'), ('add_group_members'), ('group_members'), ('send_plan'),
  ('accept_plan'), ('send_poll'), ('vote_poll'), ('close_poll'), ('poll_results'), ('react_message'),
  ('my_blocks'), ('block_user'), ('unblock_user'), ('report_user'), ('report_message'),
  ('ai_status'), ('ai_set_consent'), ('add_day_photos');

select t.expect(exists (select 1 from pg_proc where pronamespace = 'public'::regnamespace and proname = name),
                'the procedure ' || name || ' exists')
from app_procedures;

-- Signed-in users call exactly the app's procedures; anonymous callers none.
select t.expect(has_function_privilege('authenticated', p.oid, 'execute') = (p.proname in (select name from app_procedures)),
                'authenticated may call ' || p.proname || ' only if the app does')
from pg_proc p where p.pronamespace = 'public'::regnamespace;
select t.expect(not has_function_privilege('anon', p.oid, 'execute'), 'anon may not call ' || p.proname)
from pg_proc p where p.pronamespace = 'public'::regnamespace;
select t.expect(has_function_privilege('service_role', 'public.' || name || '(uuid)', 'execute'), 'the service calls ' || name)
from unnest(array['ai_use_quota', 'ai_refund_quota']) name;
select t.expect(not has_schema_privilege(role, 'private', 'usage'), role || ' cannot reach the helpers')
from unnest(array['anon', 'authenticated']) role;

-- Functions that run with the owner's rights fix their search path.
select t.expect(exists (select 1 from unnest(p.proconfig) setting where setting like 'search_path=%'),
                p.proname || ' fixes its search path')
from pg_proc p where p.prosecdef and p.pronamespace in ('public'::regnamespace, 'private'::regnamespace);

-- Row-level security on every table of the project.
select t.expect(c.relrowsecurity, c.relname || ' has row-level security')
from pg_class c where c.relnamespace = 'public'::regnamespace and c.relkind = 'r';

-- What a role may do with a table, in a fixed order.
create function pg_temp.table_privileges(p_role text, p_table regclass) returns text
language sql stable
as $$
  select array_to_string(array(
    select privilege
    from unnest(array['SELECT', 'INSERT', 'UPDATE', 'DELETE', 'TRUNCATE', 'REFERENCES', 'TRIGGER']) privilege
    where has_table_privilege(p_role, p_table, privilege)), ',')
$$;

-- Signed-in users hold on each table just what the app's reads and writes need, anonymous
-- callers nothing: neither may empty a table, put a trigger on it or refer to it.
create temporary table table_grants (name text, privileges text) on commit drop;
insert into table_grants values
  ('events', 'SELECT,INSERT,UPDATE,DELETE'), ('event_themes', 'SELECT,INSERT,UPDATE,DELETE'),
  ('day_photos', 'SELECT,INSERT,UPDATE,DELETE'), ('day_notes', 'SELECT,INSERT,UPDATE,DELETE'),
  ('friendships', 'SELECT,DELETE'), ('profiles', 'SELECT'), ('blocks', 'SELECT'), ('conversations', 'SELECT'),
  ('conversation_members', 'SELECT'), ('messages', 'SELECT'), ('message_reactions', 'SELECT'),
  ('poll_votes', 'SELECT'), ('ai_consents', 'SELECT'), ('ai_usage', 'SELECT'), ('reports', '');

select t.expect_equal(pg_temp.table_privileges('authenticated', c.oid), coalesce(g.privileges, ''),
                      'what authenticated may do with ' || c.relname)
from pg_class c left join table_grants g on g.name = c.relname
where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'p', 'v', 'm', 'f');
select t.expect_equal(pg_temp.table_privileges('anon', c.oid), '', 'what anon may do with ' || c.relname)
from pg_class c where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'p', 'v', 'm', 'f');
select t.expect(not has_sequence_privilege(role, c.oid, 'SELECT, UPDATE, USAGE'), role || ' cannot use ' || c.relname)
from pg_class c, unnest(array['anon', 'authenticated']) role
where c.relnamespace = 'public'::regnamespace and c.relkind = 'S';

-- The nine streamed tables and nothing else.
select t.expect_equal(string_agg(tablename, ',' order by tablename),
                      'conversation_members,conversations,day_notes,day_photos,event_themes,events,friendships,message_reactions,messages',
                      'the published tables')
from pg_publication_tables where pubname = 'supabase_realtime';

-- Stamps travel in UTC.
select t.expect_equal(current_setting('TimeZone'), 'UTC', 'the session time zone');

-- A table that a later migration makes comes with rows to read and write, under its own
-- row-level security, and nothing more.
create table public.made_later (id integer);
select t.expect_equal(pg_temp.table_privileges(role, 'public.made_later'), 'SELECT,INSERT,UPDATE,DELETE',
                      'what ' || role || ' may do with a later table')
from unnest(array['anon', 'authenticated']) role;

rollback;
