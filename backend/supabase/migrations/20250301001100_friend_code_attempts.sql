-- Limits on friend code attempts. About 1.7 million codes exist, and every hit sends a request
-- and shows that the code is taken, so a user may try only so many codes a minute and a day.

insert into private.settings (name, value) values
  ('friend_code_minute_limit', 30),
  ('friend_code_daily_limit', 200);

create table private.friend_code_attempts (
  user_id uuid not null references auth.users (id) on delete cascade,
  attempted_at timestamptz not null default now()
);
create index friend_code_attempts_by_user on private.friend_code_attempts (user_id, attempted_at);

-- Refuses an attempt over either limit before any code is looked up; otherwise records it, and
-- the record commits with the answer. Hits and misses count alike. An answer that fails takes
-- its record with it: that is only the "blocked" one, which no code outside the user's own
-- blocks can give.
create function private.count_friend_code_attempt() returns void
language plpgsql
set search_path = ''
as $$
declare
  me uuid := private.me();
  today_start timestamptz := private.today()::timestamp at time zone 'Asia/Seoul';
  last_minute integer;
  today integer;
begin
  -- One user's attempts take turns, so that parallel calls cannot pass a limit together. A lock
  -- on the profile row would meet private.lock_users in the opposite order.
  perform pg_advisory_xact_lock('private.friend_code_attempts'::regclass::oid::integer, hashtext(me::text));
  delete from private.friend_code_attempts
  where user_id = me and attempted_at < least(today_start, now() - interval '1 minute');
  select count(*) filter (where attempted_at > now() - interval '1 minute'),
         count(*) filter (where attempted_at >= today_start)
  into last_minute, today
  from private.friend_code_attempts
  where user_id = me;
  if last_minute >= private.setting('friend_code_minute_limit')
     or today >= private.setting('friend_code_daily_limit') then
    raise exception 'too many friend code attempts: try again later';
  end if;
  insert into private.friend_code_attempts (user_id) values (me);
end
$$;

-- The procedure keeps its answers; it moves behind the limits.
alter function public.request_friend(text) set schema private;
revoke execute on function private.request_friend(text) from authenticated;

create function public.request_friend(p_code text) returns text
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.count_friend_code_attempt();
  return private.request_friend(p_code);
end
$$;

revoke execute on function public.request_friend(text) from public, anon;
grant execute on function public.request_friend(text) to authenticated;
